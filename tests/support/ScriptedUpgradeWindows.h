#pragma once

#include "platform/network/HttpTransfer.h"
#include "update/UpgradeWindows.h"

#include <QStringList>

#include <functional>
#include <utility>

// Update windows that show nothing: each answers from the script the test gave, as "ask:yes", "ask:later",
// "password:SECRET" (OK with that password), "password:cancel", "wizard:ok" (OK on the finished page) or
// "wizard:abort" (the close box, confirmed). Unscripted, the question is answered Yes, the password window is
// cancelled and the finished wizard is closed with OK. What was shown is kept in `shown`.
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
    void WaitForWizardClosed() override
    {
        if (!m_wizard)
            return;
        m_wizard = false;
        if (answer(QStringLiteral("wizard:"), QStringLiteral("ok")) == QLatin1String("abort"))
            m_abortUpgrade();
    }

    bool AskPassword(corvella::platform::TauCustomHTTP& transfer, const QString& fileName) override
    {
        shown << QStringLiteral("password ") + fileName;
        const QString password = answer(QStringLiteral("password:"), QStringLiteral("cancel"));
        if (password == QLatin1String("cancel"))
            return false;
        transfer.setHTTPUsername(QStringLiteral("distributor"));
        transfer.setHTTPPassword(password);
        return true;
    }

    void CloseUpgradeWindows() override { m_wizard = false; }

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
