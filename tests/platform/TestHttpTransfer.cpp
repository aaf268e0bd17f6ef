/*
 * These tests run TauCustomHTTP transfers against a local nginx that serves fixed files and
 * against ScriptedHttpServer answers sent in timed pieces. Each case hands every callback to
 * record(), which writes into a TransferRecord. It then sets the address, the output file and any
 * limit, and calls runToEnd, which starts the transfer and waits until a final outcome has arrived
 * and the transfer is no longer busy. initTestCase places the files on nginx and starts it once
 * for every case. Output files go into m_folder, and the rows remove them before they use a name.
 */
#include "platform/network/HttpTransfer.h"
#include "support/FileContent.h"
#include "support/LoopbackPort.h"
#include "support/NginxServer.h"
#include "support/ScriptedHttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>
#include <optional>

using namespace corvella::platform;
using namespace std::chrono_literals;

namespace {

// Everything a transfer reported. Outcomes read as corvella-info writes them.
struct TransferRecord
{
    // One entry per outcome or credentials request, in the order they came; rows compare the whole
    // list, so an outcome raised twice fails them.
    QStringList outcomes;
    QByteArray body;
    QString brokenReason;
    // Stays -1 until the header handler runs; answers without a Content-Length are expected to
    // report 0.
    qint64 announcedSize = -1;
    QDateTime lastModified;
    qint64 bytesRead = 0;
    // The largest rise in bytesRead between two progress reports; outcomes() checks it against the
    // 1024-byte buffer size.
    qint64 largestStep = 0;
    int percent = -1;

    // A credentials request is not an end, since the transfer can go on after it: {"credentials
    // R"} gives false, while {"credentials R", "status 401"} gives true.
    bool ended() const { return !outcomes.isEmpty() && !outcomes.last().startsWith(QLatin1String("credentials")); }
};

// Every handler captures the record by reference, so the record must outlive the transfer's
// events. Tests that need another behaviour overwrite a single handler after this call.
void record(TauCustomHTTP& transfer, TransferRecord& record)
{
    transfer.OnTransferHeaderInfo = [&record](qint64 size, const QDateTime& lastModified, bool&) {
        record.announcedSize = size;
        record.lastModified = lastModified;
    };
    transfer.OnTransferProgress = [&record](qint64, qint64 bytesRead, int, int, int percent, double) {
        // For example, reports at 1024 and then 2048 bytes make a step of 1024.
        record.largestStep = std::max(record.largestStep, bytesRead - record.bytesRead);
        record.bytesRead = bytesRead;
        record.percent = percent;
    };
    transfer.OnTransferDone = [&record](const QByteArray& body) {
        record.body = body;
        record.outcomes << QStringLiteral("done");
    };
    transfer.OnTransferDeclined = [&record] { record.outcomes << QStringLiteral("declined"); };
    transfer.OnTransferHostUnreachable = [&record] { record.outcomes << QStringLiteral("no-answer"); };
    transfer.OnTransferHTTPError = [&record](int status) {
        record.outcomes << QStringLiteral("status %1").arg(status);
    };
    transfer.OnTransferConnLost = [&record](const QString& reason) {
        record.brokenReason = reason;
        record.outcomes << QStringLiteral("broken");
    };
    transfer.OnTransferStoreFailed = [&record](const QString& reason) {
        record.brokenReason = reason;
        record.outcomes << QStringLiteral("not stored");
    };
    // Records the realm and leaves the retry flag as it was given.
    transfer.OnTransferPasswordRequest = [&record](const QString& realm, bool&) {
        record.outcomes << QStringLiteral("credentials ") + realm;
    };
}

// Bytes no two blocks of which are alike, so a block written twice or skipped shows.
QByteArray numberedBytes(int size)
{
    // The bytes read "0,1,2,…", and the extra 16 bytes of room cover the last number running past
    // size before the cut. For example, size 4 gives "0," then "0,1,", which is exactly 4 bytes.
    QByteArray bytes;
    bytes.reserve(size + 16);
    for (int index = 0; bytes.size() < size; ++index)
        bytes += QByteArray::number(index) + ',';
    bytes.truncate(size);
    return bytes;
}

const QByteArray infoFile = "Corvella\r\n#version=2.0\r\n#url=http://127.0.0.1/corvella\r\n";
// At 300 KiB, a 1024-byte buffer needs hundreds of steps.
const QByteArray updateFile = numberedBytes(300 * 1024);
// One byte more than kMemoryBodyLimit, so the rows expect it to break when kept in memory and to
// succeed when written to a file.
const QByteArray oversizeFile(int(TauCustomHTTP::kMemoryBodyLimit) + 1, 'x');
// The modification time nginx reports for every file; outcomes() expects it back as a UTC
// QDateTime.
constexpr qint64 modifiedSeconds = 1700000000;
// Between the pieces of a scripted answer.
constexpr int kScriptedGapMs = 50;

} // namespace

class TestHttpTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outcomes_data();
    void outcomes();
    void credentials_data();
    void credentials();
    void proxy_data();
    void proxy();
    void credentialsStayWithTheirServer();
    void headerHandlerMayLetEventsRun();
    void abortWhileRunning();
    void estimateOfAnEndlessAnswer();
    void plantedLinkIsNotFollowed();
    void fileLimits_data();
    void fileLimits();
    void memoryLimit_data();
    void memoryLimit();
    void oneTransferAtATime();

private:
    void runToEnd(TauCustomHTTP& transfer, TransferRecord& record);

    // A single nginx instance serves every case, started in initTestCase.
    NginxServer m_nginx;
    QTemporaryDir m_folder;
};

void TestHttpTransfer::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(m_nginx.putFile(QStringLiteral("corvella.ini"), infoFile, modifiedSeconds));
    QVERIFY(m_nginx.putFile(QStringLiteral("update.bin"), updateFile, modifiedSeconds));
    QVERIFY(m_nginx.putFile(QStringLiteral("empty.bin"), {}, modifiedSeconds));
    QVERIFY(m_nginx.putFile(QStringLiteral("big.ini"), oversizeFile, modifiedSeconds));
    // The same info file, placed under "private/"; the credentials tests expect nginx to ask for a
    // password before serving it.
    QVERIFY(m_nginx.putFile(QStringLiteral("private/corvella.ini"), infoFile, modifiedSeconds));
    QVERIFY(m_nginx.setUser("distributor", "s3cret"));
    QString why;
    // start() writes why it failed into "why", which is printed when it does.
    QVERIFY2(m_nginx.start(why), qPrintable(why));
}

void TestHttpTransfer::runToEnd(TauCustomHTTP& transfer, TransferRecord& record)
{
    // StartTransfer must report true and Busy must hold at once; the wait below allows up to 30 s
    // for the outcome.
    QVERIFY(transfer.StartTransfer());
    QVERIFY(transfer.Busy());
    QTRY_VERIFY_WITH_TIMEOUT(record.ended() && !transfer.Busy(), 30000);
    // A transfer's end lets go of its reply and stops its timers as it posts its event: an event raised twice is
    // posted by then.
    QCoreApplication::sendPostedEvents();
}

void TestHttpTransfer::outcomes_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QByteArrayList>("scriptedAnswer");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("decline");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QByteArray>("expected");
    // What the reason of a broken transfer says.
    QTest::addColumn<QString>("reason");
    // In milliseconds; 0 keeps the transfer's own limit.
    QTest::addColumn<int>("silenceLimit");

    // An empty output name means no file: the body is delivered to OnTransferDone.
    const QString memory;
    const QString file = QStringLiteral("corvella.uTMP");
    const QByteArrayList none;
    // Announces 1000 bytes but sends 100 of them.
    const QByteArrayList part{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 'p')};
    // Chunks may run past the announced size; the connection stays open, so only the count can tell.
    const QByteArrayList chunkedLonger{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nTransfer-Encoding: chunked\r\n\r\n"
                                       "14\r\n01234567890123456789\r\n"};
    // Has no length and is over the memory limit, so only the count of received bytes can reveal
    // it.
    const QByteArrayList unannouncedOversize{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + oversizeFile};
    // Without a length, only chunks tell a whole body from one the connection's end cut short.
    const QByteArrayList unannounced{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + updateFile};
    const QByteArrayList chunked{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                 QByteArray::number(updateFile.size(), 16) + "\r\n" + updateFile + "\r\n0\r\n\r\n"};
    // A file of that name, whoever's it is, is never replaced by a transfer.
    const QString taken = QStringLiteral("taken.uTMP");
    // The silence limits of the cases that need one: long enough that no stall of a busy machine passes for silence
    // while the server still sends, and short only where the server never sends a byte.
    const int ownLimit = 0;
    const int quickLimit = 300;
    const int steadyLimit = 2000;
    // One byte every kScriptedGapMs: each gap far shorter than the silence limit, all of them together longer.
    const QByteArray steadyBody = numberedBytes(steadyLimit / kScriptedGapMs + 4);
    // The header goes as one piece, then each body byte as its own piece.
    QByteArrayList slowButSteady{"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(steadyBody.size()) +
                                 "\r\n\r\n"};
    for (const char byte : steadyBody)
        slowButSteady.append(QByteArray(1, byte));

    // clang-format off
    QTest::newRow("info file into memory") << "nginx" << none << false << "corvella.ini" << memory << false << "done" << infoFile << "" << ownLimit;
    QTest::newRow("update file into a file") << "nginx" << none << false << "update.bin" << file << false << "done" << updateFile << "" << ownLimit;
    QTest::newRow("empty file") << "nginx" << none << false << "empty.bin" << file << false << "done" << QByteArray() << "" << ownLimit;
    QTest::newRow("redirection followed") << "nginx" << none << false << "moved" << memory << false << "done" << infoFile << "" << ownLimit;
    QTest::newRow("missing file") << "nginx" << none << false << "missing.bin" << file << false << "status 404" << QByteArray() << "" << ownLimit;
    QTest::newRow("declined after the headers") << "nginx" << none << false << "update.bin" << file << true << "declined" << QByteArray() << "" << ownLimit;
    QTest::newRow("over 1 MiB into memory") << "nginx" << none << false << "big.ini" << memory << false << "broken" << QByteArray() << "" << ownLimit;
    QTest::newRow("over 1 MiB into a file") << "nginx" << none << false << "big.ini" << file << false << "done" << oversizeFile << "" << ownLimit;
    QTest::newRow("uncreatable output file") << "nginx" << none << false << "update.bin" << "missing/corvella.uTMP" << false << "not stored" << QByteArray() << "No such file or directory" << ownLimit;
    QTest::newRow("nothing listens") << "closed" << none << false << "corvella.ini" << memory << false << "no-answer" << QByteArray() << "" << ownLimit;
    QTest::newRow("not an HTTP address") << "none" << none << false << "file:///etc/hostname" << memory << false << "no-answer" << QByteArray() << "" << ownLimit;
    QTest::newRow("slow but steady") << "scripted" << slowButSteady << false << "corvella.ini" << memory << false << "done" << steadyBody << "" << steadyLimit;
    QTest::newRow("silence before the headers") << "scripted" << none << false << "corvella.ini" << memory << false << "no-answer" << QByteArray() << "" << quickLimit;
    QTest::newRow("silence during the body") << "scripted" << part << false << "update.bin" << file << false << "broken" << QByteArray() << "nothing" << steadyLimit;
    QTest::newRow("connection cut during the body") << "scripted" << part << true << "update.bin" << file << false << "broken" << QByteArray() << "" << ownLimit;
    QTest::newRow("body longer than announced") << "scripted" << chunkedLonger << false << "update.bin" << file << false << "broken" << QByteArray() << "longer" << ownLimit;
    // The same unannounced body is expected to be accepted into memory but refused into a file
    // with a reason that mentions "no length".
    QTest::newRow("unannounced body into memory") << "scripted" << unannounced << true << "corvella.ini" << memory << false << "done" << updateFile << "" << ownLimit;
    QTest::newRow("unannounced body into a file") << "scripted" << unannounced << true << "update.bin" << file << false << "broken" << QByteArray() << "no length" << ownLimit;
    QTest::newRow("chunked body into a file") << "scripted" << chunked << false << "update.bin" << file << false << "done" << updateFile << "" << ownLimit;
    QTest::newRow("a file already at the output name") << "nginx" << none << false << "update.bin" << taken << false << "not stored" << QByteArray() << "File exists" << ownLimit;
    QTest::newRow("unannounced body over 1 MiB") << "scripted" << unannouncedOversize << true << "corvella.ini" << memory << false << "broken" << QByteArray() << "" << ownLimit;
    // clang-format on
}

void TestHttpTransfer::outcomes()
{
    QFETCH(QString, server);
    QFETCH(QByteArrayList, scriptedAnswer);
    QFETCH(bool, closeAfter);
    QFETCH(QString, address);
    QFETCH(QString, output);
    QFETCH(bool, decline);
    QFETCH(QString, outcome);
    QFETCH(QByteArray, expected);
    QFETCH(QString, reason);
    QFETCH(int, silenceLimit);

    std::unique_ptr<ScriptedHttpServer> scripted;
    QString url = address;
    // "nginx" and "scripted" build their addresses from a path. "closed" points at a loopback port
    // nothing listens on. Any other value, such as "none", uses the address as given.
    if (server == QLatin1String("nginx")) {
        url = m_nginx.url(address);
    } else if (server == QLatin1String("scripted")) {
        scripted = std::make_unique<ScriptedHttpServer>(scriptedAnswer, closeAfter, kScriptedGapMs);
        url = scripted->url(address);
    } else if (server == QLatin1String("closed")) {
        url = QStringLiteral("http://127.0.0.1:%1/%2").arg(unusedLoopbackPort()).arg(address);
    }
    const QString outputPath = output.isEmpty() ? QString() : m_folder.filePath(output);
    // Only the "taken.uTMP" row plants a file of someone else's to check it is neither replaced
    // nor removed.
    const bool outputTaken = output == QLatin1String("taken.uTMP");
    // The file an earlier row stored is gone; the one a row plants stays whatever the transfer does.
    if (!outputPath.isEmpty())
        QFile::remove(outputPath);
    if (outputTaken)
        QVERIFY(writeContent(outputPath, "someone else's"));

    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    // A declining row swaps out the header handler, so announcedSize stays unset; the early return
    // below never reads it.
    if (decline)
        transfer.OnTransferHeaderInfo = [](qint64, const QDateTime&, bool& continueTransfer) {
            continueTransfer = false;
        };
    transfer.setURL(url);
    transfer.setOutputFileName(outputPath);
    transfer.setHiddenOutputFile(true);
    // A 1024-byte buffer keeps each progress step at 1024 or less, which the check on largestStep
    // relies on.
    transfer.setTransferBufferSize(1024);
    if (silenceLimit > 0)
        transfer.setSilenceTimeout(std::chrono::milliseconds(silenceLimit));
    runToEnd(transfer, record);

    QCOMPARE(record.outcomes, QStringList{outcome});
    // A row whose reason is empty only needs some non-empty reason, because every string contains
    // "".
    if (outcome == QLatin1String("broken") || outcome == QLatin1String("not stored"))
        QVERIFY2(!record.brokenReason.isEmpty() && record.brokenReason.contains(reason),
                 qPrintable(record.brokenReason));
    QVERIFY(record.largestStep <= 1024);
    if (outcome != QLatin1String("done")) {
        QVERIFY(record.body.isEmpty());
        if (outputTaken)
            QCOMPARE(contentOf(outputPath), "someone else's");
        else if (!outputPath.isEmpty())
            QVERIFY2(!QFileInfo::exists(outputPath), "a failed transfer leaves no file behind");
        return;
    }
    // nginx answers always count as announced; scripted ones count only when their first piece
    // carries Content-Length. "chunked body into a file" therefore expects announcedSize 0.
    const bool announced = !scripted || scriptedAnswer.first().contains("Content-Length");
    QCOMPARE(record.announcedSize, announced ? expected.size() : 0);
    QCOMPARE(record.bytesRead, expected.size());
    // 100 percent is expected only when the size was announced and non-zero, which excludes the
    // empty file.
    if (announced && !expected.isEmpty())
        QCOMPARE(record.percent, 100);
    if (!scripted)
        QCOMPARE(record.lastModified, QDateTime::fromSecsSinceEpoch(modifiedSeconds, Qt::UTC));
    if (outputPath.isEmpty()) {
        QCOMPARE(record.body, expected);
    } else {
        QVERIFY(record.body.isEmpty());
        QCOMPARE(contentOf(outputPath), expected);
        // Any permission bit beyond read and write for the owner fails this comparison.
        QCOMPARE(QFileInfo(outputPath).permissions() &
                     ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
    }
}

void TestHttpTransfer::credentials_data()
{
    // A password set before the transfer, then the ones the user gives when asked.
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<QStringList>("outcomes");

    // The request string record() would write for nginx's realm.
    const QString asked = QStringLiteral("credentials ") + QLatin1String(NginxServer::kRealm);
    QTest::newRow("refused") << "" << QStringList{} << QStringList{asked, "status 401"};
    QTest::newRow("right password") << "" << QStringList{"s3cret"} << QStringList{asked, "done"};
    QTest::newRow("wrong password, then refused")
        << "" << QStringList{"secret"} << QStringList{asked, asked, "status 401"};
    QTest::newRow("wrong password, then the right one")
        << "" << QStringList{"secret", "s3cret"} << QStringList{asked, asked, "done"};
    QTest::newRow("right password set before") << "s3cret" << QStringList{} << QStringList{"done"};
    QTest::newRow("wrong password set before, then the right one")
        << "secret" << QStringList{"s3cret"} << QStringList{asked, "done"};
}

void TestHttpTransfer::credentials()
{
    QFETCH(QString, preset);
    QFETCH(QStringList, passwords);
    QFETCH(QStringList, outcomes);

    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    if (!preset.isEmpty()) {
        transfer.setHTTPUsername(QStringLiteral("distributor"));
        transfer.setHTTPPassword(preset);
    }
    // The user is asked once per refusal and tries the next password, until none is left.
    transfer.OnTransferPasswordRequest = [&](const QString& realm, bool& tryAgain) {
        record.outcomes << QStringLiteral("credentials ") + realm;
        // With no password left the handler returns without setting tryAgain, and the rows then
        // expect "status 401".
        if (passwords.isEmpty())
            return;
        transfer.setHTTPUsername(QStringLiteral("distributor"));
        transfer.setHTTPPassword(passwords.takeFirst());
        tryAgain = true;
    };
    transfer.setURL(m_nginx.url(QStringLiteral("private/corvella.ini")));
    runToEnd(transfer, record);

    QCOMPARE(record.outcomes, outcomes);
    QCOMPARE(record.body, outcomes.last() == QLatin1String("done") ? infoFile : QByteArray());

    // Whatever answered before, the next transfer goes with the credentials it has now, and here it has none.
    record = {};
    // With the credentials cleared, the second transfer is expected to ask again and then end with
    // 401, whatever the first one did.
    transfer.setHTTPUsername({});
    transfer.setHTTPPassword({});
    runToEnd(transfer, record);
    QCOMPARE(record.outcomes, (QStringList{QStringLiteral("credentials ") + NginxServer::kRealm, "status 401"}));
}

void TestHttpTransfer::proxy_data()
{
    QTest::addColumn<TauHTTPAccessType>("accessType");
    QTest::addColumn<bool>("proxyIsNginx");
    QTest::addColumn<QString>("bypass");
    QTest::addColumn<bool>("addressIsNginx");
    QTest::addColumn<QString>("outcome");

    // A name that no resolver knows reaches nginx only through the proxy, which nginx serves as its own.
    QTest::newRow("through the proxy") << TauHTTPAccessType::atUseProxy << true << "" << false << "done";
    QTest::newRow("proxy that does not answer") << TauHTTPAccessType::atUseProxy << false << "" << true << "no-answer";
    // The patterns are separated by "; " and "127.0.0.*" matches nginx's address, so the dead
    // proxy is skipped and the file arrives.
    QTest::newRow("bypassed by pattern") << TauHTTPAccessType::atUseProxy << false << "localhost; 127.0.0.*" << true
                                         << "done";
    QTest::newRow("direct ignores the proxy") << TauHTTPAccessType::atDirect << false << "" << true << "done";
}

void TestHttpTransfer::proxy()
{
    QFETCH(TauHTTPAccessType, accessType);
    QFETCH(bool, proxyIsNginx);
    QFETCH(QString, bypass);
    QFETCH(bool, addressIsNginx);
    QFETCH(QString, outcome);

    // The port the proxy rows use when the proxy must not answer.
    const quint16 closedPort = unusedLoopbackPort();
    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    transfer.setProxy({accessType, QStringLiteral("127.0.0.1"), proxyIsNginx ? m_nginx.port() : closedPort, bypass});
    transfer.setURL(addressIsNginx ? m_nginx.url(QStringLiteral("corvella.ini"))
                                   : QStringLiteral("http://updates.corvella.invalid/corvella.ini"));
    runToEnd(transfer, record);

    QCOMPARE(record.outcomes, QStringList{outcome});
}

// Another server that asks is asked about, not given the password: "localhost" is the same nginx by another name.
void TestHttpTransfer::credentialsStayWithTheirServer()
{
    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    transfer.setHTTPUsername(QStringLiteral("distributor"));
    transfer.setHTTPPassword(QStringLiteral("s3cret"));
    transfer.setURL(m_nginx.url(QStringLiteral("private/corvella.ini")));
    runToEnd(transfer, record);
    QCOMPARE(record.outcomes, QStringList{"done"});

    record = {};
    // Same port under another host name: the stored password must not be sent to it unasked.
    transfer.setURL(QStringLiteral("http://localhost:%1/private/corvella.ini").arg(m_nginx.port()));
    runToEnd(transfer, record);
    QCOMPARE(record.outcomes, (QStringList{QStringLiteral("credentials ") + NginxServer::kRealm, "status 401"}));
}

void TestHttpTransfer::headerHandlerMayLetEventsRun()
{
    const QString outputPath = m_folder.filePath(QStringLiteral("waited.uTMP"));
    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    // As a handler that asks the user would: the whole answer arrives, and the silence limit passes, meanwhile.
    transfer.OnTransferHeaderInfo = [](qint64, const QDateTime&, bool&) { QTest::qWait(1500); };
    transfer.setSilenceTimeout(1s);
    transfer.setURL(m_nginx.url(QStringLiteral("update.bin")));
    transfer.setOutputFileName(outputPath);
    runToEnd(transfer, record);

    QCOMPARE(record.outcomes, QStringList{"done"});
    QVERIFY(record.body.isEmpty());
    QCOMPARE(contentOf(outputPath), updateFile);
}

void TestHttpTransfer::abortWhileRunning()
{
    // Announces 1000 bytes, sends 100 and keeps the connection open, so the transfer can only end
    // by being aborted.
    ScriptedHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 'p'), false);
    const QString outputPath = m_folder.filePath(QStringLiteral("aborted.uTMP"));
    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    // Aborting from inside the first progress report.
    transfer.OnTransferProgress = [&](qint64, qint64 bytesRead, int, int, int, double) {
        record.bytesRead = bytesRead;
        transfer.AbortTransfer();
    };
    transfer.setURL(server.url(QStringLiteral("update.bin")));
    transfer.setOutputFileName(outputPath);
    QVERIFY(transfer.StartTransfer());
    QTRY_VERIFY(record.bytesRead > 0);

    QVERIFY(!transfer.Busy());
    QVERIFY(!QFileInfo::exists(outputPath));
    // Nothing is left that could raise an event later: no timer runs, and what was posted is dropped.
    const QList<QTimer*> timers = transfer.findChildren<QTimer*>();
    // Checked first so that the loop below cannot pass without looking at any timer.
    QVERIFY(!timers.isEmpty());
    for (const QTimer* timer : timers)
        QVERIFY(!timer->isActive());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(record.outcomes, QStringList{});

    // The same object goes on with the next transfer.
    record = {};
    ::record(transfer, record);
    transfer.setURL(m_nginx.url(QStringLiteral("update.bin")));
    runToEnd(transfer, record);
    QCOMPARE(record.outcomes, QStringList{"done"});
    // The same output name, so the aborted transfer must have left nothing that blocks it.
    QCOMPARE(contentOf(outputPath), updateFile);
}

// An announced size near the largest there is, sent slowly, leaves more seconds than an estimate can hold: it says the
// most it can.
void TestHttpTransfer::estimateOfAnEndlessAnswer()
{
    // With 100 bytes received out of this announced length, the seconds left at any rate exceed an
    // int's range.
    ScriptedHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 4611686018427387904\r\n\r\n" + QByteArray(100, 'p'),
                              false);
    TauCustomHTTP transfer;
    // optional tells "no report yet" apart from a report of 0 seconds.
    std::optional<int> estimate;
    transfer.OnTransferProgress = [&](qint64, qint64, int, int secondsLeft, int, double) {
        estimate = secondsLeft;
        transfer.AbortTransfer();
    };
    transfer.setURL(server.url(QStringLiteral("update.bin")));
    transfer.setOutputFileName(m_folder.filePath(QStringLiteral("endless.uTMP")));
    QVERIFY(transfer.StartTransfer());
    QTRY_VERIFY(estimate.has_value());
    QCOMPARE(*estimate, std::numeric_limits<int>::max());
}

void TestHttpTransfer::plantedLinkIsNotFollowed()
{
    const QString victim = m_folder.filePath(QStringLiteral("victim.txt"));
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("keep me");
    victimFile.close();
    const QString outputPath = m_folder.filePath(QStringLiteral("planted.uTMP"));
    // The output name is made a symbolic link to the victim file before the transfer starts.
    QVERIFY(QFile::link(victim, outputPath));

    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    transfer.setURL(m_nginx.url(QStringLiteral("update.bin")));
    transfer.setOutputFileName(outputPath);
    runToEnd(transfer, record);

    QCOMPARE(record.outcomes, QStringList{"not stored"});
    QCOMPARE(contentOf(victim), QByteArray("keep me"));
    // The link itself is expected to be left in place, still pointing where it did.
    QVERIFY(QFileInfo(outputPath).isSymLink());
}

void TestHttpTransfer::fileLimits_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<qint64>("maximumSize");
    // Rows put 0 in whichever limit they don't test; the "at the limit" row and the "trickle" row
    // show that 0 does not break the transfer.
    QTest::addColumn<int>("deadline");
    QTest::addColumn<QString>("reason");
    QTest::newRow("announced beyond the limit")
        << "nginx" << qint64(1000) << 0 << "longer than the 1000 bytes expected";
    QTest::newRow("sent beyond the limit") << "chunked" << qint64(1000) << 0 << "longer than the 1000 bytes expected";
    // A maximum equal to the file's size is accepted.
    QTest::newRow("at the limit") << "nginx" << qint64(updateFile.size()) << 0 << "";
    // 100 bytes at 50 ms each take about 5 s, far past the 500 ms deadline.
    QTest::newRow("trickling past the deadline") << "trickle" << qint64(0) << 500 << "took longer than 0.5 seconds";
}

// However the server sends it, a file never grows past what is expected of it, nor takes for ever.
void TestHttpTransfer::fileLimits()
{
    QFETCH(QString, server);
    QFETCH(qint64, maximumSize);
    QFETCH(int, deadline);
    QFETCH(QString, reason);
    std::unique_ptr<ScriptedHttpServer> scripted;
    QString url = m_nginx.url(QStringLiteral("update.bin"));
    if (server == QLatin1String("chunked")) {
        // Chunks carry no length, so only the count of received bytes can show that the 300 KiB
        // body exceeds the 1000-byte maximum.
        scripted = std::make_unique<ScriptedHttpServer>(
            QByteArrayList{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                           QByteArray::number(updateFile.size(), 16) + "\r\n" + updateFile + "\r\n0\r\n\r\n"},
            false);
    } else if (server == QLatin1String("trickle")) {
        // One byte a step, each far within the silence limit: only the deadline ends it.
        QByteArrayList pieces{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"};
        for (int byte = 0; byte < 100; ++byte)
            pieces.append("t");
        scripted = std::make_unique<ScriptedHttpServer>(pieces, false, kScriptedGapMs);
    }
    if (scripted)
        url = scripted->url(QStringLiteral("update.bin"));
    const QString outputPath = m_folder.filePath(QStringLiteral("limited.uTMP"));
    // Removes the file an earlier row stored, so the existence check below means this row's.
    QFile::remove(outputPath);
    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    transfer.setURL(url);
    transfer.setOutputFileName(outputPath);
    transfer.setMaximumFileSize(maximumSize);
    transfer.setBodyDeadline(std::chrono::milliseconds(deadline));
    runToEnd(transfer, record);

    if (reason.isEmpty()) {
        QCOMPARE(record.outcomes, QStringList{"done"});
        QCOMPARE(contentOf(outputPath), updateFile);
        return;
    }
    QCOMPARE(record.outcomes, QStringList{"broken"});
    QVERIFY2(record.brokenReason.contains(reason), qPrintable(record.brokenReason));
    QVERIFY(!QFileInfo::exists(outputPath));
}

void TestHttpTransfer::memoryLimit_data()
{
    QTest::addColumn<bool>("announced");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("kept");
    // One byte under the info file's size must break, and exactly its size must be kept.
    QTest::newRow("announced beyond the limit") << true << qint64(infoFile.size() - 1) << false;
    QTest::newRow("sent beyond the limit") << false << qint64(infoFile.size() - 1) << false;
    QTest::newRow("at the limit") << true << qint64(infoFile.size()) << true;
}

// A body kept in memory is held to the limit set for it, whether the server announces its length or not.
void TestHttpTransfer::memoryLimit()
{
    QFETCH(bool, announced);
    QFETCH(qint64, limit);
    QFETCH(bool, kept);
    std::unique_ptr<ScriptedHttpServer> scripted;
    QString url = m_nginx.url(QStringLiteral("corvella.ini"));
    if (!announced) {
        // No Content-Length, and the connection closes after the body, so the limit is checked
        // only against the bytes as they arrive.
        scripted =
            std::make_unique<ScriptedHttpServer>("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + infoFile, true);
        url = scripted->url(QStringLiteral("corvella.ini"));
    }
    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    transfer.setURL(url);
    transfer.setMemoryBodyLimit(limit);
    runToEnd(transfer, record);

    QCOMPARE(record.outcomes, QStringList{kept ? "done" : "broken"});
    QCOMPARE(record.body, kept ? infoFile : QByteArray());
    // The reason is compared word for word, including the limit in bytes.
    if (!kept)
        QCOMPARE(record.brokenReason, QStringLiteral("The answer is larger than %1 bytes").arg(limit));
}

void TestHttpTransfer::oneTransferAtATime()
{
    TauCustomHTTP transfer;
    TransferRecord record;
    ::record(transfer, record);
    transfer.setURL(m_nginx.url(QStringLiteral("corvella.ini")));
    QStringList started;
    // Each finished transfer starts the next from its handler, as the update check fetches its files.
    transfer.OnTransferDone = [&](const QByteArray& body) {
        record.outcomes << QStringLiteral("done");
        record.body += body;
        if (record.outcomes.size() < 3)
            started << (transfer.StartTransfer() ? QStringLiteral("started") : QStringLiteral("refused"));
    };
    QVERIFY(transfer.StartTransfer());
    // A second start while the first is running is refused.
    QVERIFY(!transfer.StartTransfer());
    QTRY_VERIFY_WITH_TIMEOUT(record.outcomes.size() == 3 && !transfer.Busy(), 30000);

    QCOMPARE(started, (QStringList{"started", "started"}));
    // Each of the three transfers hands over its own body, and the handler joins them.
    QCOMPARE(record.body, infoFile + infoFile + infoFile);
}

// No widgets are used, so no GUI application is created.
QTEST_GUILESS_MAIN(TestHttpTransfer)
#include "TestHttpTransfer.moc"
