#pragma once

#include "update/UpdateWrapper.h"

#include <QString>

#include <utility>

// Points every title at one info file, as a distributor's test server would be, while it lives.
class InfoFileAt final : public corvella::InfoFileTable
{
public:
    explicit InfoFileAt(QString address) : m_address(std::move(address)) {}
    void SetInfoFileURL(const QString&, QString& address) const override { address = m_address; }

private:
    QString m_address;
    Override m_override{*this};
};
