#pragma once

#include <QRandomGenerator>
#include <QtGlobal>

// A fresh seed each run, or the one in CORVELLA_TEST_SEED to repeat a run that failed; printed either way.
inline QRandomGenerator seededGenerator()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("CORVELLA_TEST_SEED").toUInt(&given);
    const quint32 used = given ? seed : QRandomGenerator::system()->generate();
    qInfo("random values from seed %u (set CORVELLA_TEST_SEED=%u to repeat)", used, used);
    return QRandomGenerator(used);
}
