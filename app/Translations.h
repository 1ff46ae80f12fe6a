#pragma once
// The window in the user's language: Quillmark's own translation and Qt's
// (its dialogs, the undo stack's texts, the command line's help), for the
// first of the user's languages that one of ours serves (see
// ChooseTranslation). English needs neither.
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace qm {

class Translations {
public:
    // Looks for quillmark_LANG.qm in `ourFolders` and for Qt's qtbase_LANG.qm
    // in `qtFolders`, the first folder that has the file winning, and installs
    // what it finds into the application until this goes.
    Translations(const QStringList& uiLanguages, const QStringList& ourFolders, const QStringList& qtFolders);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The translation installed ("de", "pt_BR"), or empty for English.
    QString Language() const { return language_; }

    // That of the Translations that lives now, or empty: the language in
    // which the window names things that are not its own texts, such as
    // the languages of the rows.
    static QString Current();

    // Where an installed program keeps them: beside it in translations/
    // (Windows), or in ../share/quillmark/translations (Linux), and Qt's
    // own where Qt says.
    static QStringList OurFolders();
    static QStringList QtFolders();

    // The languages that have a file of ours in `folders`.
    static QStringList Available(const QStringList& folders);

private:
    QString language_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace qm
