#include "FontPreview.h"

#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "fonts/Languages.h"

namespace qm {
namespace {

// How tall the pane is at 100 %, sample and labels.
constexpr int kPaneHeight = 90;

struct Sample {
    const char* tag;
    const char* text;  // UTF-8
};

// Lines that hold (nearly) every letter of their language.
constexpr Sample kSamples[] = {
    {"en", "The quick brown fox jumps over the lazy dog"},
    {"de", "Victor jagt zwölf Boxkämpfer quer über den großen Sylter Deich"},
    {"fr", "Portez ce vieux whisky au juge blond qui fume"},
    {"es", "El veloz murciélago hindú comía feliz cardillo y kiwi"},
    {"it", "Quel vituperabile xenofobo zelante assaggia il whisky ed esclama: alleluja!"},
    {"pl", "Pchnąć w tę łódź jeża lub ośm skrzyń fig"},
    {"pt", "Luís argüia à Júlia que «brações, fé, chá, óxido, pôr, zângão» eram palavras do português"},
    {"ru", "Съешь же ещё этих мягких французских булок, да выпей чаю"},
    {"uk", "Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"},
    {"ja", "いろはにほへと ちりぬるを わかよたれそ つねならむ"},
    {"zh", "天地玄黄，宇宙洪荒。日月盈昃，辰宿列张。"},
    {"ko", "다람쥐 헌 쳇바퀴에 타고파"},
};

// Of a language without a line, this many of its letters.
constexpr std::size_t kLettersShown = 30;

} // namespace

QString SampleText(const QString& language)
{
    const fonts::Language* known = fonts::FindLanguage(language.toStdString());
    if (!known)
        return QString::fromUtf8(kSamples[0].text);
    // "pt-BR" takes the line of "pt".
    const std::string_view tag = known->tag;
    const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
    for (const Sample& sample : kSamples)
        if (primary == sample.tag)
            return QString::fromUtf8(sample.text);
    // The letters as the language lists them, lower case first where it has cases.
    QString letters;
    for (std::size_t i = 0; i < known->letters.size() && static_cast<std::size_t>(letters.size()) < kLettersShown * 2;
         ++i) {
        const char32_t c = known->letters[i];
        if (QChar::isUpper(c))
            continue;
        letters += QString::fromUcs4(&c, 1);
    }
    if (letters.isEmpty())
        return QString::fromUtf8(kSamples[0].text);
    QString shown;
    for (qsizetype i = 0, n = 0; i < letters.size() && n < static_cast<qsizetype>(kLettersShown); ++n) {
        const qsizetype length = letters.at(i).isHighSurrogate() && i + 1 < letters.size() ? 2 : 1;
        shown += letters.mid(i, length);
        i += length;
    }
    return shown;
}

// The sample drawn with the font file, or the reason for none, clipped
// to the pane.
class FontPreview::SampleView final : public QWidget {
public:
    using QWidget::QWidget;
    QRawFont font;  // invalid: the reason is shown
    QString text;
    QString reason;
    int pixelHeight = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setClipRect(rect());
        painter.setPen(palette().color(QPalette::WindowText));
        if (!font.isValid()) {
            painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, reason);
            return;
        }
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QPointF at(0, 0);
        for (const QPointF& advance : advances) {
            positions << at;
            at += advance;
        }
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        // The line's middle at the view's middle; a tall font shows its middle part.
        const qreal lineHeight = font.ascent() + font.descent();
        const qreal top = (height() - lineHeight) / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawGlyphRun(QPointF(2, top + font.ascent()), run);
    }
};

FontPreview::FontPreview(QWidget* parent) : QWidget(parent), sample_(new SampleView(this))
{
    familyLabel_ = new QLabel(this);
    pathLabel_ = new QLabel(this);
    sample_->setObjectName(QStringLiteral("previewSample"));
    familyLabel_->setObjectName(QStringLiteral("previewFamily"));
    pathLabel_->setObjectName(QStringLiteral("previewPath"));
    for (QLabel* label : {familyLabel_, pathLabel_}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    sample_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(sample_, 1);
    column->addWidget(familyLabel_);
    column->addWidget(pathLabel_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize FontPreview::sizeHint() const { return {0, std::max(kPaneHeight, minimumSizeHint().height())}; }

QSize FontPreview::minimumSizeHint() const
{
    // The two labels and two lines of a reason.
    return {0, 4 * fontMetrics().lineSpacing()};
}

void FontPreview::ShowFont(const QString& path, const QString& sample, int pixelHeight)
{
    auto cached = fonts_.find(path);
    if (cached == fonts_.end())
        cached = fonts_.insert(path, QRawFont(path, kSampleMaxHeight));
    if (!cached->isValid()) {
        ShowReason(tr("Not a font that can be read: %1").arg(path));
        return;
    }
    QRawFont font = *cached;
    sample_->pixelHeight = std::clamp(pixelHeight, kSampleMinHeight, kSampleMaxHeight);
    font.setPixelSize(sample_->pixelHeight);
    sample_->font = font;
    sample_->text = sample;
    sample_->reason.clear();
    path_ = path;
    familyLabel_->setText(font.familyName());
    pathLabel_->setText(path);
    pathLabel_->setToolTip(path);
    sample_->update();
}

void FontPreview::ShowReason(const QString& reason)
{
    sample_->font = QRawFont();
    sample_->text.clear();
    sample_->reason = reason;
    sample_->pixelHeight = 0;
    path_.clear();
    familyLabel_->clear();
    pathLabel_->clear();
    pathLabel_->setToolTip(QString());
    sample_->update();
}

bool FontPreview::Draws() const { return sample_->font.isValid(); }
QString FontPreview::Reason() const { return sample_->reason; }
QString FontPreview::FamilyName() const { return familyLabel_->text(); }
QString FontPreview::FilePath() const { return path_; }
int FontPreview::PixelHeight() const { return sample_->pixelHeight; }
QString FontPreview::Sample() const { return sample_->text; }

} // namespace qm
