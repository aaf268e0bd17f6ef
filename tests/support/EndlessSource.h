#pragma once

#include "platform/system/FileKind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A source that does not end: a pipe fed by a thread of its own, so that counting or splitting it lasts until it is
// cancelled or the source is told to finish. Each reader that opens it gets a fresh stream of lines. The window,
// which turns pipes away, takes it for a regular file while it lives. The test ignores SIGPIPE: readers leave early.
class EndlessSource
{
public:
    static constexpr QByteArrayView kLine = "someone@example.com\n";

    explicit EndlessSource(const QString& path) : m_path(QFile::encodeName(path))
    {
        if (::mkfifo(m_path.constData(), 0600) == 0)
            m_writer = std::thread([this] { feed(); });
    }

    ~EndlessSource()
    {
        if (!m_writer.joinable())
            return;
        m_stop = true;
        // A writer still waiting for a reader gets one that leaves at once.
        while (!m_finished) {
            const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
            if (reader >= 0)
                ::close(reader);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_writer.join();
    }

    EndlessSource(const EndlessSource&) = delete;
    EndlessSource& operator=(const EndlessSource&) = delete;

    bool isReady() const { return m_writer.joinable(); }

    // The stream being read comes to its end, and no reader after it gets one. Safe from any thread.
    void finish() { m_stop = true; }

private:
    class PassedOffAsRegular final : public corvella::platform::FileKinds
    {
    public:
        explicit PassedOffAsRegular(std::string path) : m_path(std::move(path)) {}
        corvella::platform::FileKind kindOf(const std::string& path) const override
        {
            return path == m_path ? corvella::platform::FileKind::Regular : FileKinds::kindOf(path);
        }

    private:
        std::string m_path;
        Override m_override{*this};
    };

    void feed()
    {
        const QByteArray lines = kLine.toByteArray().repeated(1000);
        while (!m_stop) {
            const int writer = ::open(m_path.constData(), O_WRONLY);
            // Paced, so that the work done before the cancel stays small.
            while (!m_stop && ::write(writer, lines.constData(), lines.size()) > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ::close(writer);
        }
        m_finished = true;
    }

    QByteArray m_path;
    const PassedOffAsRegular m_passedOff{m_path.toStdString()};
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_finished = false;
    std::thread m_writer;
};
