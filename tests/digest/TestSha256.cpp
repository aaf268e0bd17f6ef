/*
 * Checks corvella::Sha256Stream against known SHA-256 digests, fed whole or in fixed-size pieces,
 * then checks that finishing resets the stream and that sha256HexOfFile reads a large file and
 * returns std::nullopt for a missing one.
 */
#include "digest/Sha256.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The published test vectors of SHA-256 (FIPS 180-2, appendix B), fed in pieces of every size: a stream must not
// depend on where its pieces end, and must begin anew once finished.
class TestSha256 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void digestOfPieces_data();
    void digestOfPieces();
    void finishingBeginsAnew();
    void digestOfAFile();
};

void TestSha256::digestOfPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<QByteArray>("digest");
    // 56 bytes: with the 0x80 pad byte and the 8-byte length that makes 65, so the padding needs a
    // second 64-byte block.
    const QByteArray twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    QTest::newRow("nothing") << QByteArray() << 1
                             << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    QTest::newRow("abc") << QByteArray("abc") << 1
                         << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A piece size of 64 feeds all 56 bytes in one add, because substr clamps the count to what is
    // left.
    QTest::newRow("two blocks, whole") << twoBlocks << 64
                                       << QByteArray(
                                              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // Eight pieces of 7 bytes, so no piece ends on a block boundary except the last at 56.
    QTest::newRow("two blocks, by sevens")
        << twoBlocks << 7 << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 244 pieces of 4096 bytes and a last one of 576, since 1000000 − 244 × 4096 = 576.
    QTest::newRow("a million a") << QByteArray(1000000, 'a') << 4096
                                 << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

void TestSha256::digestOfPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pieceSize);
    QFETCH(QByteArray, digest);
    corvella::Sha256Stream stream;
    // The last piece may be shorter, because substr stops at the end; empty input adds nothing,
    // and the digest is the one for no data.
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        stream.add(std::string_view(bytes).substr(std::size_t(at), std::size_t(pieceSize)));
    QCOMPARE(QByteArray::fromStdString(stream.finishHex()), digest);
}

void TestSha256::finishingBeginsAnew()
{
    corvella::Sha256Stream stream;
    stream.add("something else");
    // The result is thrown away; what matters is that the next digest covers only "abc".
    stream.finishHex();
    stream.add("abc");
    QCOMPARE(stream.finishHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    corvella::Sha256Stream moved = std::move(stream);
    // A stream moved from after a finish holds no data and gives the empty-input digest.
    QCOMPARE(moved.finishHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// Larger than the blocks the file is read in, under a name that is not ASCII.
void TestSha256::digestOfAFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A non-ASCII name; toStdString hands the function UTF-8 bytes.
    const QString path = folder.filePath(QStringLiteral("m\u00e4rz.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(1000000, 'a')) == 1000000);
    file.close();
    QCOMPARE(corvella::sha256HexOfFile(path.toStdString()),
             "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // A missing file gives std::nullopt, not an empty string.
    QCOMPARE(corvella::sha256HexOfFile(folder.filePath(QStringLiteral("missing")).toStdString()), std::nullopt);
}

QTEST_GUILESS_MAIN(TestSha256)
#include "TestSha256.moc"
