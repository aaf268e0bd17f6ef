#pragma once

#include "platform/desktop/FileDialog.h"
#include "platform/desktop/InputBox.h"
#include "platform/desktop/MessageBox.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

// Dialogs that show nothing while they live: each records what it was asked to show and answers with what the test
// queued, or as a user who only presses Enter or Escape would.

class ScriptedMessageBox final : public corvella::platform::MessageBox
{
public:
    struct Shown
    {
        QString caption;
        QString text;
        Icon icon = NoIcon;
        // The defaulted comparison lets tests QCOMPARE whole lists of Shown values.
        bool operator==(const Shown&) const = default;
    };

    void setNextAnswer(Button answer) { m_answers.append(answer); }
    QList<Shown> takeShown() { return std::exchange(m_shown, {}); }
    // The buttons of the box shown last.
    Buttons lastButtons() const { return m_lastButtons; }
    // Drains takeShown, so the captions and icons recorded so far are dropped along with the
    // texts.
    QStringList takeTexts()
    {
        QStringList texts;
        for (const Shown& shown : takeShown())
            texts.append(shown.text);
        return texts;
    }

protected:
    // Unanswered, a box takes its default button.
    Button showBox(const QString& text, Buttons buttons, Button defaultButton, Icon icon,
                   const QString& caption) override
    {
        m_shown.append({caption, text, icon});
        // Overwritten by each box, so lastButtons reports only the most recent one.
        m_lastButtons = buttons;
        // Answers are used oldest first, one per box: after one setNextAnswer, the first box gets
        // that button and the second gets its defaultButton.
        return m_answers.isEmpty() ? defaultButton : m_answers.takeFirst();
    }

private:
    QList<Button> m_answers;
    Buttons m_lastButtons;
    QList<Shown> m_shown;
    // Declared last, so it is constructed after the queues and records and destroyed before them.
    Override m_override{*this};
};

class ScriptedInputBox final : public corvella::platform::InputBox
{
public:
    struct Shown
    {
        QString caption;
        QString prompt;
        QString preset;
        bool operator==(const Shown&) const = default;
    };

    void setNextText(const QString& text) { m_answers.append(text); }
    // Queues a nullopt, which get turns into the preset just as it does an empty queue.
    void setNextCancel() { m_answers.append(std::nullopt); }
    QList<Shown> takeShown() { return std::exchange(m_shown, {}); }

    // Unanswered, the box is cancelled.
    QString get(const QString& caption, const QString& prompt, const QString& preset) override
    {
        m_shown.append({caption, prompt, preset});
        const std::optional<QString> answer = m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
        // Both a queued nullopt and an empty queue fall through to value_or, so the preset comes
        // back; only setNextText changes the result.
        return answer.value_or(preset);
    }

private:
    QList<std::optional<QString>> m_answers;
    QList<Shown> m_shown;
    Override m_override{*this};
};

class ScriptedFileDialog final : public corvella::platform::FileDialog
{
public:
    struct Shown
    {
        QString title;
        QStringList nameFilters;
        // Of an open dialog only.
        QString startDirectory;
        // Equality covers the start directory too, so a folder or save dialog compares equal only
        // to a Shown with it empty.
        bool operator==(const Shown&) const = default;
    };

    void setNextFileNames(const QStringList& fileNames) { m_fileNames.append(fileNames); }
    void setNextDirectory(const QString& directory) { m_directories.append(directory); }
    void setNextSaveFileName(const QString& fileName) { m_saveFileNames.append(fileName); }
    QList<Shown> takeShown() { return std::exchange(m_shown, {}); }

    // Unanswered, a dialog is cancelled.
    QStringList getOpenFileNames(QWidget*, const QString& title, const QStringList& nameFilters,
                                 const QString& startDirectory) override
    {
        m_shown.append({title, nameFilters, startDirectory});
        // Each queued list is one dialog's whole selection; an empty queue gives an empty list.
        return m_fileNames.isEmpty() ? QStringList() : m_fileNames.takeFirst();
    }
    QString getExistingDirectory(QWidget*, const QString& title, const QString&) override
    {
        // Folder and save dialogs record no filters or start directory, so their Shown values
        // differ only by title.
        m_shown.append({title, {}, {}});
        return m_directories.isEmpty() ? QString() : m_directories.takeFirst();
    }
    QString getSaveFileName(QWidget*, const QString& title, const QString&) override
    {
        m_shown.append({title, {}, {}});
        return m_saveFileNames.isEmpty() ? QString() : m_saveFileNames.takeFirst();
    }

private:
    QList<QStringList> m_fileNames;
    QStringList m_directories;
    QStringList m_saveFileNames;
    QList<Shown> m_shown;
    // Declared last, as in the other dialogs, so it outlives none of the queues.
    Override m_override{*this};
};
