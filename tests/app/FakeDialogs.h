/*
 * FakeDialogs stands in for the window's IDialogs. Each call first appends a Shown record, then
 * answers from a queue the test filled beforehand, taking from the front. An empty queue gives the
 * cancelling answer: nullopt, false or Cancel. When fileDialogs is set, OpenFile and SaveFile
 * forward to it after recording; FontsFolder always uses its queue.
 */
#pragma once
// Answers the window's dialogs from a script and records what was shown.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "Dialogs.h"

namespace qm::test {

class FakeDialogs final : public IDialogs {
public:
    struct Shown {
        QString kind;  // "open", "save", "error", "information", "question", "unsaved", "about", "folder"
        QString caption;
        QString text;  // the message, or the file name a file dialog offered
        // Set only by the open and save dialogs; empty for every other kind.
        QString filter;
    };

    std::vector<Shown> shown;
    // Each entry is one dialog's outcome: nullopt as a cancel, a string as the path chosen.
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    // An empty queue answers false.
    std::deque<bool> questionAnswers;
    std::deque<SaveAnswer> saveQuestionAnswers;  // none left: Cancel
    // Runs inside the call, after the record is added, so a test can act while the dialog would be
    // open.
    std::function<void()> onInformation;
    std::function<void()> onQuestion;
    // When set, the file dialogs are these (the real ones), not the script.
    IDialogs* fileDialogs = nullptr;

    std::optional<QString> OpenFile(QWidget* owner, const QString& filter, const QString& fileName) override
    {
        shown.push_back({"open", {}, fileName, filter});
        // The record is added even when forwarding, so Kinds() lists "open" for real dialogs too.
        return fileDialogs ? fileDialogs->OpenFile(owner, filter, fileName) : Next(openAnswers);
    }
    std::optional<QString> SaveFile(QWidget* owner, const QString& filter, const QString& fileName) override
    {
        shown.push_back({"save", {}, fileName, filter});
        return fileDialogs ? fileDialogs->SaveFile(owner, filter, fileName) : Next(saveAnswers);
    }
    std::optional<QString> FontsFolder(QWidget*, const QString& start) override
    {
        shown.push_back({"folder", {}, start, {}});
        return Next(folderAnswers);
    }
    void Error(QWidget*, const QString& caption, const QString& text) override
    {
        shown.push_back({"error", caption, text, {}});
    }
    void Information(QWidget*, const QString& caption, const QString& text) override
    {
        shown.push_back({"information", caption, text, {}});
        if (onInformation)
            onInformation();
    }
    bool YesNo(QWidget*, const QString& caption, const QString& text) override
    {
        shown.push_back({"question", caption, text, {}});
        // The hook runs before the queue is read, so a hook that pushes onto questionAnswers
        // decides this call's answer.
        if (onQuestion)
            onQuestion();
        if (questionAnswers.empty())
            return false;
        const bool answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }

    void About(QWidget*, const QString& caption, const QString& text) override
    {
        shown.push_back({"about", caption, text, {}});
    }

    SaveAnswer SaveQuestion(QWidget*, const QString& caption, const QString& text) override
    {
        shown.push_back({"unsaved", caption, text, {}});
        if (saveQuestionAnswers.empty())
            return SaveAnswer::Cancel;
        const SaveAnswer answer = saveQuestionAnswers.front();
        saveQuestionAnswers.pop_front();
        return answer;
    }

    // The kinds shown, in order, e.g. "open error".
    QString Kinds() const
    {
        // With nothing shown, the joined result is an empty string.
        QStringList kinds;
        for (const auto& s : shown)
            kinds << s.kind;
        return kinds.join(QLatin1Char(' '));
    }
    // Needs at least one recorded dialog.
    const Shown& Last() const { return shown.back(); }

private:
    // A scripted cancel uses up its entry just as a chosen path does. For example, {nullopt,
    // "a.bin"} gives nullopt, then "a.bin", then nullopt once the queue is empty.
    static std::optional<QString> Next(std::deque<std::optional<QString>>& answers)
    {
        if (answers.empty())
            return std::nullopt;  // an unscripted dialog is cancelled
        const bool chosen = answers.front().has_value();
        const QString answer = answers.front().value_or(QString());
        answers.pop_front();
        if (!chosen)
            return std::nullopt;
        return answer;
    }
};

} // namespace qm::test
