/*
 * Draws a sample line with a font file through QRawFont, with the font's family name and the
 * file's path in labels under it, or a reason in words when there is nothing to draw with.
 * SampleText picks the line for a language from the language tables. ShowFont reads each path once
 * into fonts_ at the largest height, sets the clamped pixel size on the font it shows and hands it
 * to the SampleView, whose paintEvent lays out the glyphs by their advances. ShowReason sets an
 * invalid font, which makes the same view draw the reason instead.
 */
#include "FontPreview.h"

#include <QFrame>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

#include "QtText.h"
#include "fonts/Languages.h"
#include "fonts/Samples.h"

namespace qm {
namespace {

// How tall the pane is at 100 %, sample and labels.
constexpr int kPaneHeight = 90;

// Of a language without a line, this many of its letters.
constexpr std::size_t kLettersShown = 30;

} // namespace

QString SampleText(const QString& language)
{
    // An unknown language, and one whose alphabet yields no lower-case letters, both fall back to
    // the default line.
    const fonts::Language* known = fonts::FindLanguage(language.toStdString());
    if (!known)
        return ToQString(fonts::DefaultSampleLine());
    if (const std::string_view line = fonts::SampleLine(*known); !line.empty())
        return ToQString(line);
    // The letters as the language lists them, lower case first where it has cases.
    QString letters;
    // Collects letters while the text holds fewer than 60 UTF-16 units, twice kLettersShown, since
    // a letter beyond the Basic Multilingual Plane takes two units; upper-case letters are
    // skipped.
    for (std::size_t i = 0; i < known->letters.size() && static_cast<std::size_t>(letters.size()) < kLettersShown * 2;
         ++i) {
        const char32_t c = known->letters[i];
        if (QChar::isUpper(c))
            continue;
        letters += QString::fromUcs4(&c, 1);
    }
    if (letters.isEmpty())
        return ToQString(fonts::DefaultSampleLine());
    QString shown;
    // Cuts to kLettersShown letters, with n counting letters and i counting units, so a surrogate
    // pair is one letter: thirty letters of two units each take all 60 units.
    for (qsizetype i = 0, n = 0; i < letters.size() && n < static_cast<qsizetype>(kLettersShown); ++n) {
        const qsizetype length = letters.at(i).isHighSurrogate() && i + 1 < letters.size() ? 2 : 1;
        shown += letters.mid(i, length);
        i += length;
    }
    return shown;
}

// The sample drawn with the font file, or the reason for none, clipped
// to the pane.
class FontPreview::SampleView final : public QFrame {
public:
    // Framed on the base colour, as the table and the list are, with the text colour as its pen.
    explicit SampleView(QWidget* parent) : QFrame(parent)
    {
        // Framed on the base colour, as the table and the list are.
        setFrameShape(QFrame::StyledPanel);
        setFrameShadow(QFrame::Sunken);
        setBackgroundRole(QPalette::Base);
        setForegroundRole(QPalette::Text);
        setAutoFillBackground(true);
    }
    QRawFont font;  // invalid: the reason is shown
    QString text;
    QString reason;
    int pixelHeight = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // The room is the contents less 4 pixels at each side; clipping to it keeps a long or tall
        // sample inside the frame.
        const QRect room = contentsRect().adjusted(4, 0, -4, 0);
        painter.setClipRect(room);
        painter.setPen(palette().color(QPalette::Text));
        if (!font.isValid()) {
            painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, reason);
            return;
        }
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        // Each glyph is placed at the sum of the advances before it, starting at x 0 on the
        // baseline.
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
        const qreal top = room.top() + (room.height() - lineHeight) / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF origin(room.left(), top + font.ascent());
        painter.drawGlyphRun(origin, run);
        // A letter the font lacks (its glyph 0) as an empty box, where the
        // font draws nothing for it.
        if (!font.pathForGlyph(0).isEmpty())
            return;
        // The box height comes from the x-height, else from the ascent; an x-height of 10 gives
        // 14, and each box is then at least 8.4 wide, drawn at 80 % of that width and inset by 10
        // %.
        const qreal boxHeight = font.xHeight() > 0 ? font.xHeight() * 1.4 : font.ascent() * 0.7;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (glyphs.at(i) != 0)
                continue;
            const qreal width = std::max<qreal>(advances.at(i).x(), boxHeight * 0.6);
            painter.drawRect(QRectF(origin.x() + positions.at(i).x() + width * 0.1, origin.y() - boxHeight,
                                    width * 0.8, boxHeight));
        }
    }
};

// Both labels ignore their text's width, so a long path never widens the pane; the sample takes
// any extra height, and the pane's own height is fixed at its size hint.
FontPreview::FontPreview(QWidget* parent) : QWidget(parent), sample_(new SampleView(this))
{
    familyLabel_ = new QLabel(this);
    pathLabel_ = new QLabel(this);
    sample_->setObjectName(QStringLiteral("previewSample"));
    sample_->setAccessibleName(tr("Font preview"));
    familyLabel_->setObjectName(QStringLiteral("previewFamily"));
    pathLabel_->setObjectName(QStringLiteral("previewPath"));
    for (QLabel* label : {familyLabel_, pathLabel_}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    sample_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(sample_, 1);
    column->addWidget(familyLabel_);
    column->addWidget(pathLabel_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The height is kPaneHeight unless the minimum needs more; the width is 0 because the layout gives
// the width.
QSize FontPreview::sizeHint() const { return {0, std::max(kPaneHeight, minimumSizeHint().height())}; }

// Example: a line spacing of 16 and a frame 1 wide give 4 * 16 + 2 + 4 = 70.
QSize FontPreview::minimumSizeHint() const
{
    // The two labels and two lines of a reason in the frame.
    return {0, 4 * fontMetrics().lineSpacing() + 2 * sample_->frameWidth() + 4};
}

void FontPreview::ShowFont(const QString& path, const QString& sample, int pixelHeight)
{
    // An invalid font is cached too, so a file that is not a font is not read again on the next
    // show.
    auto cached = fonts_.find(path);
    if (cached == fonts_.end())
        cached = fonts_.insert(path, QRawFont(path, kSampleMaxHeight));
    if (!cached->isValid()) {
        ShowReason(tr("Not a font that can be read: %1").arg(path));
        return;
    }
    QRawFont font = *cached;
    // Example: 0 becomes 1 and 500 becomes 200.
    sample_->pixelHeight = std::clamp(pixelHeight, kSampleMinHeight, kSampleMaxHeight);
    font.setPixelSize(sample_->pixelHeight);
    sample_->font = font;
    sample_->text = sample;
    sample_->reason.clear();
    sample_->setAccessibleDescription(sample);
    familyLabel_->setText(font.familyName());
    pathLabel_->setText(path);
    pathLabel_->setToolTip(path);
    sample_->update();
}

void FontPreview::ShowReason(const QString& reason)
{
    // An invalid font makes paintEvent draw the reason; a pixel height of 0 and empty labels go
    // with it.
    sample_->font = QRawFont();
    sample_->text.clear();
    sample_->reason = reason;
    sample_->setAccessibleDescription(reason);
    sample_->pixelHeight = 0;
    familyLabel_->clear();
    pathLabel_->clear();
    pathLabel_->setToolTip(QString());
    sample_->update();
}

// These read the SampleView's fields, so they tell what its next paint draws.
bool FontPreview::Draws() const { return sample_->font.isValid(); }
QString FontPreview::Reason() const { return sample_->reason; }
int FontPreview::PixelHeight() const { return sample_->pixelHeight; }
QString FontPreview::Sample() const { return sample_->text; }

} // namespace qm
