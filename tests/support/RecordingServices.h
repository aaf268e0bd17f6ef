/*
 * Test doubles for the beep, the URL opener and the mail client: each counts or records every
 * request instead of acting on it. Each hands back what it recorded through a take method that
 * also clears it, so successive checks see only new requests. The URL opener alone guards its
 * lists with a mutex and notes the calling thread.
 */
#pragma once

#include "platform/core/Beep.h"
#include "platform/core/MailClient.h"
#include "platform/core/UrlOpener.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QThread>

#include <mutex>
#include <string>
#include <utility>

// Services that reach out of the program, replaced while they live by ones that only record what was asked.

class CountingBeep final : public corvella::platform::Beep
{
public:
    void play() override { ++m_count; }
    int takeCount() { return std::exchange(m_count, 0); }

private:
    int m_count = 0;
    // Declared last, so it is constructed after the count and destroyed before it.
    Override m_override{*this};
};

// Workers open addresses, so it is safe from any thread.
class RecordingUrlOpener final : public corvella::platform::UrlOpener
{
public:
    struct Opened
    {
        Way way;
        std::string url;
        // A QPointer, so a thread that has since ended reads as null rather than as a dangling
        // pointer.
        QPointer<QThread> thread;
    };

    // Unanswered, an address opens.
    void setNextResult(bool opened)
    {
        const std::lock_guard lock(m_mutex);
        m_results.enqueue(opened);
    }
    QList<Opened> takeOpened()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_opened, {});
    }

    bool open(Way way, const std::string& url) override
    {
        const std::lock_guard lock(m_mutex);
        m_opened.append({way, url, QThread::currentThread()});
        // An empty queue means true; otherwise the oldest queued result is used. For example,
        // setNextResult(false) followed by two opens gives false, then true.
        return m_results.isEmpty() || m_results.dequeue();
    }

private:
    std::mutex m_mutex;
    QQueue<bool> m_results;
    QList<Opened> m_opened;
    // Declared last, so it is built after the mutex and both lists and torn down before them.
    Override m_override{*this};
};

class RecordingMailClient final : public corvella::platform::MailClient
{
public:
    struct Mail
    {
        QString recipient;
        QString subject;
        QString body;
        bool operator==(const Mail&) const = default;
    };

    QList<Mail> takeComposed() { return std::exchange(m_composed, {}); }

    bool compose(const QString& recipient, const QString& subject, const QString& body) override
    {
        m_composed.append({recipient, subject, body});
        // Always reports success; tests read the outcome through takeComposed.
        return true;
    }

private:
    QList<Mail> m_composed;
    Override m_override{*this};
};
