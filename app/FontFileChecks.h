#pragma once
// The font-file checks of the rows the window shows, done off the
// user-interface thread: each (FileName, Language) is checked once, by a
// worker thread that reads only copies of the names and the roots, and its
// result comes back by a queued call. A million rows naming twenty files
// read twenty files.
#include <QIcon>
#include <QObject>
#include <QString>
#include <QThread>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fonts/RowFonts.h"
#include "platform/Files.h"

namespace qm {

// What the check of a (FileName, Language) found.
struct FileCheck {
    fonts::RowStatus status = fonts::RowStatus::Missing;
    QString path;          // the file found, with the system's separators; empty when none
    std::u32string lacks;  // Lacks: the letters lacking, in order
};

class FontFileChecks final : public QObject {
    Q_OBJECT
public:
    explicit FontFileChecks(QObject* parent = nullptr);
    ~FontFileChecks() override;

    // The roots the files are looked for in (see fonts::RowFontChecker).
    // Every check known is forgotten (Reset), and each is done again as it
    // is asked for.
    void SetRoots(std::vector<Path> roots);
    const std::vector<Path>& Roots() const { return roots_; }
    // The roots as the user reads them: "C:\a; C:\"...
    QString RootsText() const;

    // The check of a row's FileName and Language (trimmed here); none while
    // it is being done: then it is asked of the worker (once), and `row`
    // (-1: none) is among the rows that Arrived names once it is known.
    const FileCheck* Find(const QString& fileName, const QString& language, int row = -1);
    // How many (FileName, Language) were handed to the worker since the
    // last SetRoots.
    std::size_t ChecksAsked() const { return asked_; }

    // The mark of a row's FileName cell: its icon (none for ok) and its
    // tooltip, in the user's language.
    QIcon MarkIcon(const FileCheck& check) const;
    QString MarkText(const FileCheck& check, const QString& language) const;

signals:
    // A check arrived; the rows between `first` and `last` asked for it
    // (first -1: none did).
    void Arrived(int first, int last);
    // Every check was forgotten (new roots).
    void Reset();

private:
    using Key = std::pair<QString, QString>;
    struct Entry {
        std::optional<FileCheck> check;
        int first = -1;  // the rows that asked while it was being done
        int last = -1;
    };
    void Deliver(std::uint64_t generation, const Key& key, FileCheck check);

    QThread thread_;
    QObject* worker_;  // lives in thread_; its state only there
    std::vector<Path> roots_;
    std::uint64_t generation_ = 0;
    std::map<Key, Entry> checks_;
    std::size_t asked_ = 0;
    mutable std::map<fonts::RowStatus, QIcon> icons_;  // the style's, made once each
};

} // namespace qm
