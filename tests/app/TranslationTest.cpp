// The window in every language it is translated into: each translation
// keeps its source's placeholders and shortcut keys, no two entries of a
// menu share a key, every button and label shows its whole text at the
// designed size (and, run on the scaled screen, at 150 %), and nothing the
// window shows is left in English. Qt's own texts come from Qt's
// translations.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

#include "Translations.h"
#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

const QString kTranslations = QStringLiteral(QM_TRANSLATIONS_DIR);
const QString kSources = QStringLiteral(QM_TRANSLATION_SOURCES_DIR);

// %1 to %9 and %n, sorted: the places a text has.
QStringList Places(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%(?:[1-9]|n)"));
    QStringList places;
    for (auto it = place.globalMatch(text); it.hasNext();)
        places << it.next().captured();
    places.sort();
    return places;
}

// At least one word of two letters or more.
bool InWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return word.match(text).hasMatch();
}

// The shortcut letters of a text: each & but those of "&&".
QString ShortcutKeys(QString text)
{
    text.remove(QStringLiteral("&&"));
    QString keys;
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('&'), i + 1))
        keys += text.at(i + 1).toLower();
    return keys;
}

struct TsMessage {
    QString context;
    QString source;
    QStringList translations;  // one, or one for each plural form
    QString type;              // "unfinished", "obsolete", "vanished" or none
};

std::vector<TsMessage> ReadTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            bool numerus = false;
            QString text;
            while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    numerus = true;
                    messages.back().translations << xml.readElementText();  // to its end
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            messages.back().translations << (numerus ? QStringList() : QStringList{text});
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList TsFiles() { return QDir(kSources).entryList({QStringLiteral("quillmark_*.ts")}, QDir::Files); }

// Every entry's shortcut key in `menu` (or the menu bar), and those that
// clash.
QStringList Clashes(const QList<QAction*>& actions, const QString& where)
{
    QStringList clashes;
    std::map<QChar, QString> taken;
    for (QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString keys = ShortcutKeys(action->text());
        if (keys.size() != 1) {
            clashes << QStringLiteral("%1: '%2' has %3 shortcut keys").arg(where, action->text()).arg(keys.size());
            continue;
        }
        const auto [it, fresh] = taken.emplace(keys.at(0), action->text());
        if (!fresh)
            clashes << QStringLiteral("%1: '%2' and '%3'").arg(where, it->second, action->text());
    }
    return clashes;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT
    QStringList english_;  // Said() of the window in English

    // The window as each language's test sees it: an archive open, the find
    // bar shown with places found.
    static void SetUp(WindowFixture& w)
    {
        w.window->resize(w.window->designedSize());
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        QTest::keyClick(w.window.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(w.ui.findBar->isVisible());
        QTest::keyClicks(w.ui.findBar->findEdit, QStringLiteral("ttf"));
    }

    // What the window says: each button's and
    // label's text, each control's accessible name and description and
    // tooltip, and each menu entry's text, tip and status tip, as
    // "where|text".
    static QStringList Said(MainWindow& window)
    {
        QStringList said;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const QString where = widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
            if (const auto* button = qobject_cast<QAbstractButton*>(widget))
                said << where + QLatin1Char('|') + button->text();
            if (const auto* label = qobject_cast<QLabel*>(widget))
                said << where + QLatin1Char('|') + label->text();
            for (const QString& text : {widget->accessibleName(), widget->accessibleDescription(), widget->toolTip()})
                said << where + QLatin1Char('|') + text;
        }
        for (QAction* title : window.menuBar()->actions()) {
            said << QStringLiteral("menu|") + title->text();
            if (title->menu())
                for (QAction* action : title->menu()->actions())
                    said << QStringLiteral("entry|") + action->text() << QStringLiteral("tip|") + action->statusTip();
        }
        return said;
    }

private slots:
    void initTestCase()
    {
        WindowFixture w;
        SetUp(w);
        english_ = Said(*w.window);
        QVERIFY(english_.contains(QStringLiteral("openButton QPushButton|Open")));
    }

    void everyLanguageIsBuilt()
    {
        QStringList ts;
        for (const QString& file : TsFiles())
            ts << file.mid(10).chopped(3);
        ts.sort();
        QStringList built = Translations::Available({kTranslations});
        built.sort();
        QCOMPARE(built, ts);
        QCOMPARE(ts.size(), 11);
    }

    void translationsKeepPlacesAndShortcutKeys_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : TsFiles())
            QTest::newRow(qPrintable(file)) << file;
    }
    void translationsKeepPlacesAndShortcutKeys()
    {
        QFETCH(QString, file);
        QStringList faults;
        for (const TsMessage& m : ReadTs(kSources + QLatin1Char('/') + file)) {
            const QString where = m.context + QStringLiteral(": '") + m.source + QLatin1Char('\'');
            if (!m.type.isEmpty())
                faults << where + QStringLiteral(" is ") + m.type;
            QStringList wanted = Places(m.source);
            const bool plural = m.translations.size() > 1 || wanted.contains(QStringLiteral("%n"));
            for (const QString& translation : m.translations) {
                if (translation.isEmpty()) {
                    faults << where + QStringLiteral(" is not translated");
                    continue;
                }
                QStringList places = Places(translation);
                if (plural) {  // a plural form may say "one" in words, without %n
                    wanted.removeAll(QStringLiteral("%n"));
                    places.removeAll(QStringLiteral("%n"));
                }
                if (places != wanted)
                    faults << where + QStringLiteral(" -> '") + translation + QStringLiteral("': ") +
                                  places.join(QLatin1Char(' ')) + QStringLiteral(" for ") + wanted.join(QLatin1Char(' '));
                if (ShortcutKeys(m.source).size() != ShortcutKeys(translation).size())
                    faults << where + QStringLiteral(" -> '") + translation + QStringLiteral("': shortcut keys");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void theWindowInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Translations::Available({kTranslations}))
            QTest::newRow(qPrintable(language)) << language;
    }
    void theWindowInEachLanguage()
    {
        QFETCH(QString, language);
        const Translations translations({language}, {kTranslations}, {kTranslations, QStringLiteral(QM_QT_TRANSLATIONS_DIR)});
        QCOMPARE(translations.Language(), language);
        // Qt's own, for its dialogs and its buttons.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));

        WindowFixture w;
        MainWindow& window = *w.window;
        SetUp(w);

        // No two entries of the menu bar or of a menu share a shortcut key.
        QStringList clashes = Clashes(window.menuBar()->actions(), QStringLiteral("menu bar"));
        for (QAction* title : window.menuBar()->actions())
            if (title->menu())
                clashes << Clashes(title->menu()->actions(), title->text());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));

        // Every button and label shows its whole text.
        QStringList cut;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisible() || (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLabel*>(widget)))
                continue;
            const auto* label = qobject_cast<QLabel*>(widget);
            const QString text = label ? label->text() : static_cast<QAbstractButton*>(widget)->text();
            if (text.isEmpty())
                continue;
            if (widget->width() < widget->sizeHint().width() || widget->height() < widget->minimumSizeHint().height())
                cut << QStringLiteral("'%1' %2 wide for %3").arg(text).arg(widget->width()).arg(widget->sizeHint().width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        // Nothing left in English: of every control and menu entry, what
        // it shows and what a screen reader says of it.
        // Words that are the language's own as well (Italian says "File").
        const std::map<QString, QStringList> same = {{QStringLiteral("it"), {QStringLiteral("menu|&File")}}};
        const QStringList own = same.count(language) ? same.at(language) : QStringList();
        QStringList left;
        for (const QString& text : Said(window))
            if (english_.contains(text) && InWords(text.section(QLatin1Char('|'), 1)) && !own.contains(text))
                left << text;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        QVERIFY(window.windowTitle().contains(QLatin1String("Quillmark")));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
