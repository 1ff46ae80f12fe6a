#pragma once
// The pane under the table that shows the current row's font: a sample
// line in the row's language drawn with the row's font file at the row's
// height, and under it the font's family name and its file's path in the
// window's font. Where there is nothing to draw with, it says why.
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QWidget>

class QLabel;

namespace qm {

// A short line in the language `language` names (a tag or English name,
// as fonts::FindLanguage reads it): a pangram-like line for the common
// languages, else the first letters of the language's alphabet; for an
// unknown language the English line.
QString SampleText(const QString& language);

// The heights the sample is drawn at, in pixels; others are brought into
// this range.
inline constexpr int kSampleMinHeight = 1;
inline constexpr int kSampleMaxHeight = 200;

class FontPreview final : public QWidget {
    Q_OBJECT
public:
    explicit FontPreview(QWidget* parent = nullptr);

    // Draws `sample` with the font file at `path` at `pixelHeight` (brought
    // into kSampleMinHeight..kSampleMaxHeight). A file that is no font that
    // Qt can read shows the reason instead. Files are read once each.
    void ShowFont(const QString& path, const QString& sample, int pixelHeight);
    // Draws nothing and says `reason` instead.
    void ShowReason(const QString& reason);

    // What the pane shows: whether it draws a sample, the reason it does
    // not, the height it draws at and the sample. The family name and the
    // path are its labels "previewFamily" and "previewPath".
    bool Draws() const;
    QString Reason() const;
    int PixelHeight() const;
    QString Sample() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    class SampleView;
    SampleView* sample_;
    QLabel* familyLabel_;
    QLabel* pathLabel_;
    QHash<QString, QRawFont> fonts_;  // by path; invalid: not a font
};

} // namespace qm
