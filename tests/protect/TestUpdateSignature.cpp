#include "protect/UpdateSignature.h"
#include "support/UpdateSigner.h"

#include <QTest>

namespace {

std::string bytesOf(const QByteArray& bytes)
{
    return bytes.toStdString();
}

} // namespace

class TestUpdateSignature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verifies_data();
    void verifies();

private:
    UpdateSigner m_signer;
};

void TestUpdateSignature::verifies_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<bool>("valid");

    const QByteArray message = "#version=2.0\r\n#url=http://u.example/corvella\r\n";
    const QByteArray signed_ = m_signer.signedInfo(message);
    const qsizetype start = signed_.indexOf("#sig=") + 5;
    const QByteArray signature = QByteArray::fromBase64(signed_.mid(start, signed_.indexOf('\r', start) - start));

    QTest::newRow("the signature") << message << signature << true;
    QTest::newRow("S + L") << message << UpdateSigner::withOrderAdded(signature) << false;
    QTest::newRow("S + 2L") << message << UpdateSigner::withOrderAdded(UpdateSigner::withOrderAdded(signature))
                            << false;
    QByteArray changed = message;
    changed[1] = 'V';
    QTest::newRow("a changed byte") << changed << signature << false;
    QTest::newRow("a byte short") << message << signature.chopped(1) << false;
}

void TestUpdateSignature::verifies()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, signature);
    QFETCH(bool, valid);
    QCOMPARE(corvella::isValidSignature(bytesOf(m_signer.publicKey()), bytesOf(message), bytesOf(signature)), valid);
}

QTEST_GUILESS_MAIN(TestUpdateSignature)
#include "TestUpdateSignature.moc"
