#pragma once

#include "update/UpgradeWindows.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <utility>

// Update windows that show nothing: each answers from the script the test gave, as "ask:yes", "ask:later",
// "password:SECRET" (OK with that password), "password:cancel", "wizard:ok" (OK on the finished page),
// "wizard:abort" (the close box, confirmed), "wizard:quit" (the wait ended otherwise, as when the program is told to
// end), "lost:yes" or "lost:no" (whether to skip a file not delivered).
// Unscripted, the question is answered Yes, the password window is cancelled, the finished wizard is closed with OK
// and a missing file is skipped. The windows shown are kept in `shown`, the message boxes in `messages` and the
// addresses opened in the browser in `opened`.
class ScriptedUpgradeWindows final : public corvella::UpgradeWindows
{
public:
    explicit ScriptedUpgradeWindows(QStringList script = {}) : m_script(std::move(script)) {}

    QStringList shown;

    bool AskUpgrade(const QString& message) override
    {
        shown << QStringLiteral("question ") + message;
        return answer(QStringLiteral("ask:"), QStringLiteral("yes")) == QLatin1String("yes");
    }

    void ShowWizard(const corvella::TauAutoUpgraderWizard&, std::function<void()> abortUpgrade) override
    {
        if (!m_wizard)
            shown << QStringLiteral("wizard");
        m_wizard = true;
        m_abortUpgrade = std::move(abortUpgrade);
    }
    bool WizardExists() const override { return m_wizard; }
    void SetWizardFile(const QString&, const QString& allDownloading) override
    {
        if (m_wizard)
            shown << allDownloading;
    }
    void SetWizardFileSize(const QString&) override {}
    void SetWizardProgress(int currentFilePercent, int allFilesPercent, const QString&, const QString&) override
    {
        lastProgress = {currentFilePercent, allFilesPercent};
    }
    void ShowWizardFinished() override { shown << QStringLiteral("finished"); }
    bool WaitForWizardClosed() override
    {
        if (!m_wizard)
            return false;
        m_wizard = false;
        const QString how = answer(QStringLiteral("wizard:"), QStringLiteral("ok"));
        if (how == QLatin1String("abort"))
            m_abortUpgrade();
        return how == QLatin1String("ok");
    }

    std::optional<corvella::HttpCredentials> AskPassword(const QString& fileName, const QString&) override
    {
        shown << QStringLiteral("password ") + fileName;
        const QString password = answer(QStringLiteral("password:"), QStringLiteral("cancel"));
        if (password == QLatin1String("cancel"))
            return std::nullopt;
        return corvella::HttpCredentials{QStringLiteral("distributor"), password};
    }

    struct Message
    {
        enum Kind { Error, Information, SkipQuestion };
        Kind kind;
        QString text;
        QString caption;
    };
    QList<Message> messages;
    // Runs while a message box is up, as events do under a real one.
    std::function<void()> whileMessageShown;
    void ShowError(const QString& text) override
    {
        messages.append({Message::Error, text, {}});
        if (whileMessageShown)
            whileMessageShown();
    }
    void ShowInformation(const QString& text, const QString& caption) override
    {
        messages.append({Message::Information, text, caption});
    }
    bool AskSkipFile(const QString& text, const QString& caption) override
    {
        messages.append({Message::SkipQuestion, text, caption});
        return answer(QStringLiteral("lost:"), QStringLiteral("yes")) == QLatin1String("yes");
    }
    // The texts of the message boxes shown since the last call.
    QStringList takeMessageTexts()
    {
        QStringList texts;
        for (const Message& message : std::exchange(messages, {}))
            texts << message.text;
        return texts;
    }

    QList<std::string> opened;
    void OpenInBrowser(const std::string& url) override { opened << url; }

    void CloseUpgradeWindows() override { m_wizard = false; }
    // What the wizard's close box would call, kept as the wizard was given it.
    const std::function<void()>& abortUpgrade() const { return m_abortUpgrade; }

    std::pair<int, int> lastProgress{-1, -1};

private:
    // The first scripted answer for this window, taken from the script; `fallback` when there is none.
    QString answer(const QString& window, const QString& fallback)
    {
        for (qsizetype index = 0; index < m_script.size(); ++index) {
            if (m_script.at(index).startsWith(window))
                return m_script.takeAt(index).mid(window.size());
        }
        return fallback;
    }

    QStringList m_script;
    bool m_wizard = false;
    std::function<void()> m_abortUpgrade;
};
