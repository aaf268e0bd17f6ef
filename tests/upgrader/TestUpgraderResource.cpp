/*
 * Checks that the upgrader embedded as a Qt resource is an ELF program and matches, byte for byte,
 * the file built at CORVELLA_UPGRADER.
 */
#include <QFile>
#include <QTest>

class TestUpgraderResource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsTheBuiltUpgrader();
};

void TestUpgraderResource::holdsTheBuiltUpgrader()
{
    QFile embedded(QStringLiteral(":/AUUPG/AUUPG"));
    QVERIFY(embedded.open(QIODevice::ReadOnly));
    QFile built(QStringLiteral(CORVELLA_UPGRADER));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray bytes = embedded.readAll();
    // Without this, an empty resource and an empty built file would still compare equal and pass.
    QVERIFY(bytes.startsWith("\177ELF"));
    // QCOMPARE would print the whole program on a difference.
    QVERIFY(bytes == built.readAll());
}

QTEST_GUILESS_MAIN(TestUpgraderResource)
#include "TestUpgraderResource.moc"
