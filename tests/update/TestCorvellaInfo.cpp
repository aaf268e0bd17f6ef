#include "support/FileContent.h"
#include "support/LoopbackPort.h"
#include "support/NginxServer.h"
#include "support/RunProcess.h"

#include <QTemporaryDir>
#include <QTest>

class TestCorvellaInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void output_data();
    void output();
    void manyEntries();
    void refusals_data();
    void refusals();
    void fetched_data();
    void fetched();
};

// A file as a maker writes it: CRLF lines, a comment, a key in capitals, a message with a backslash and line breaks.
static const QByteArray sampleInfo = "Corvella update\r\n"
                                     "#VERSION=1.115\r\n"
                                     "#date=03/04/2025\r\n"
                                     "#method=1\r\n"
                                     "#url=http://example.invalid/a.exe\r\n"
                                     "#url0=http://example.invalid/b.dat\r\n"
                                     "#url3=http://example.invalid/c.dat\r\n"
                                     "#url4=\r\n"
                                     "#message={New:\r\n\tC:\\corvella\nDone}\r\n";

void TestCorvellaInfo::output_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("full file, installed older") << sampleInfo << QStringList{"--installed", "1.114"}
                                                << QByteArray("outcome\tdone\n"
                                                              "version\t1.115\n"
                                                              "date\t03/04/2025\n"
                                                              "method\t1\n"
                                                              "newer\tyes\n"
                                                              "file\thttp://example.invalid/a.exe\n"
                                                              "file\thttp://example.invalid/b.dat\n"
                                                              "file\thttp://example.invalid/c.dat\n"
                                                              "message\tNew:\\r\\n\tC:\\\\corvella\\nDone\n");
    QTest::newRow("installed same version by number")
        << sampleInfo << QStringList{"--installed", "1.115.0.0"}
        << QByteArray("outcome\tdone\nversion\t1.115\ndate\t03/04/2025\nmethod\t1\nnewer\tno\n"
                      "file\thttp://example.invalid/a.exe\nfile\thttp://example.invalid/b.dat\n"
                      "file\thttp://example.invalid/c.dat\nmessage\tNew:\\r\\n\tC:\\\\corvella\\nDone\n");
    QTest::newRow("empty file: absent values, installed 0.0")
        << QByteArray() << QStringList{}
        << QByteArray("outcome\tdone\nversion\t\ndate\t\nmethod\t0\nnewer\tno\nmessage\t\n");
    QTest::newRow("any version is newer than 0.0")
        << QByteArray("#version=0.1\n#method=2\n#url1=u\n") << QStringList{}
        << QByteArray("outcome\tdone\nversion\t0.1\ndate\t\nmethod\t2\nnewer\tyes\nfile\tu\nmessage\t\n");
}

void TestCorvellaInfo::output()
{
    QFETCH(QByteArray, info);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath("corvella.info");
    QVERIFY(writeContent(path, info));

    const ProcessRun run = runProcess(CORVELLA_INFO, options << path);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

// As many entries as a file the update check reads can hold: each is read and shown.
void TestCorvellaInfo::manyEntries()
{
    QByteArray info = "#version=1.115\n";
    QByteArray expected = "outcome\tdone\nversion\t1.115\ndate\t\nmethod\t0\nnewer\tyes\n";
    for (int file = 1; file <= 40000; ++file) {
        const QByteArray number = QByteArray::number(file);
        info += "#url" + number + "=h/" + number + "\n";
        expected += "file\th/" + number + "\n";
    }
    expected += "message\t\n";
    QVERIFY(info.size() < 1024 * 1024);
    QTemporaryDir folder;
    const QString path = folder.filePath("corvella.info");
    QVERIFY(writeContent(path, info));

    const ProcessRun run = runProcess(CORVELLA_INFO, {path});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, 0);
}

void TestCorvellaInfo::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("error");

    const QByteArray usage = "usage: corvella-info [--installed VERSION] SOURCE\n";
    QTest::newRow("no source") << QStringList{} << 2 << usage;
    QTest::newRow("--installed without value") << QStringList{"--installed"} << 2 << usage;
    QTest::newRow("two sources") << QStringList{"a", "b"} << 2 << usage;
    QTest::newRow("unknown option") << QStringList{"--cache", "a"} << 2 << usage;
    QTest::newRow("missing file") << QStringList{"/nonexistent/corvella.info"} << 1
                                  << QByteArray("corvella-info: cannot read /nonexistent/corvella.info: No such file "
                                                "or directory\n");
}

void TestCorvellaInfo::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, error);
    const ProcessRun run = runProcess(CORVELLA_INFO, arguments);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, error);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCorvellaInfo::fetched_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray fullOutput = "outcome\tdone\nversion\t1.115\ndate\t03/04/2025\nmethod\t1\nnewer\tyes\n"
                                  "file\thttp://example.invalid/a.exe\nfile\thttp://example.invalid/b.dat\n"
                                  "file\thttp://example.invalid/c.dat\nmessage\tNew:\\r\\n\tC:\\\\corvella\\nDone\n";
    // Served only to a request that asks for a fresh copy, as the tool's fetches do.
    QTest::newRow("fresh copy") << "fresh/corvella.info" << 0 << fullOutput;
    QTest::newRow("missing") << "missing.info" << 1 << QByteArray("outcome\tstatus 404\n");
    QTest::newRow("behind a password") << "private/corvella.info" << 1
                                       << "outcome\tcredentials " + QByteArray(NginxServer::kRealm) + "\n";
    QTest::newRow("not an info file: too large") << "large.info" << 1 << QByteArray("outcome\tbroken\n");
    QTest::newRow("nothing listens") << "" << 1 << QByteArray("outcome\tno-answer\n");
}

void TestCorvellaInfo::fetched()
{
    QFETCH(QString, path);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);
    NginxServer nginx;
    QVERIFY(nginx.putFile(QStringLiteral("fresh/corvella.info"), sampleInfo));
    QVERIFY(nginx.putFile(QStringLiteral("private/corvella.info"), sampleInfo));
    QVERIFY(nginx.putFile(QStringLiteral("large.info"), QByteArray(2 * 1024 * 1024, '#')));
    QString why;
    QVERIFY2(nginx.start(why), qPrintable(why));
    const QString address = path.isEmpty()
                                 ? QStringLiteral("http://127.0.0.1:%1/corvella.info").arg(unusedLoopbackPort())
                                 : nginx.url(path);

    const ProcessRun run = runProcess(CORVELLA_INFO, {QStringLiteral("--installed"), QStringLiteral("1.114"), address});
    QCOMPARE(run.out, expected);
    QCOMPARE(run.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestCorvellaInfo)
#include "TestCorvellaInfo.moc"
