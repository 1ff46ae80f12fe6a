/*
 * Chooses one language from the user's list and the quillmark_*.qm files found, then installs Qt's
 * translator and then ours for it. The translators stay in installed_ until the destructor removes
 * them. The chosen language also goes into a file-scope string that Current() returns while the
 * object lives.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include <string>

#include "platform/UiLanguages.h"

namespace qm {
namespace {

const QString kOurs = QStringLiteral("quillmark_");
// Set at the end of a constructor that chose a language; cleared by that object's destructor.
QString current;

// The first of `folders` that holds `file`, or empty.
QString Find(const QStringList& folders, const QString& file)
{
    for (const QString& folder : folders) {
        const QFileInfo info(QDir(folder), file);
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return {};
}

} // namespace

QStringList Translations::Available(const QStringList& folders)
{
    QStringList languages;
    for (const QString& folder : folders) {
        for (const QString& file : QDir(folder).entryList({kOurs + QStringLiteral("*.qm")}, QDir::Files)) {
            // "quillmark_pt_BR.qm": mid drops the prefix, chopped(3) drops ".qm", leaving "pt_BR".
            // A language found in two folders is listed once, in the order first met.
            const QString language = file.mid(kOurs.size()).chopped(3);
            if (!languages.contains(language))
                languages << language;
        }
    }
    return languages;
}

Translations::Translations(const QStringList& uiLanguages, const QStringList& ourFolders, const QStringList& qtFolders)
{
    std::vector<std::string> wanted;
    for (const QString& language : uiLanguages)
        wanted.push_back(language.toStdString());
    std::vector<std::string> available;
    for (const QString& language : Available(ourFolders))
        available.push_back(language.toStdString());
    const auto chosen = ChooseTranslation(wanted, available);
    // With no language chosen, nothing is installed, language_ stays empty and current keeps its
    // value.
    if (!chosen)
        return;
    language_ = QString::fromStdString(*chosen);

    const auto install = [this](const QString& path) {
        auto translator = std::make_unique<QTranslator>();
        // An empty path or a failed load drops the translator here, and the unique_ptr frees it.
        if (path.isEmpty() || !translator->load(path))
            return;
        QCoreApplication::installTranslator(translator.get());
        // QCoreApplication holds only the pointer, so installed_ keeps the translator alive.
        installed_.push_back(std::move(translator));
    };
    // Qt's, for its dialogs; a language it has only without the region
    // ("pt" for "pt_PT") is taken too.
    QString qt = Find(qtFolders, QStringLiteral("qtbase_%1.qm").arg(language_));
    if (qt.isEmpty())
        qt = Find(qtFolders, QStringLiteral("qtbase_%1.qm").arg(language_.section(QLatin1Char('_'), 0, 0)));
    install(qt);
    // Ours last: the last installed is asked first.
    install(Find(ourFolders, kOurs + language_ + QStringLiteral(".qm")));
    current = language_;
}

QString Translations::Current() { return current; }

Translations::~Translations()
{
    // Only the object that set current clears it.
    if (!language_.isEmpty())
        current.clear();
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

QStringList Translations::OurFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QStringLiteral("/translations"), here + QStringLiteral("/../share/quillmark/translations")};
}

QStringList Translations::QtFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

} // namespace qm
