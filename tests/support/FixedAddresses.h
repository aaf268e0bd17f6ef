/*
 * Answers the homepage and its link with strings the test chose, for as long as the object lives,
 * and `set` replaces the pair for later calls.
 */
#pragma once

#include "links/MyLinks.h"

#include <string>
#include <utility>

// The maker's addresses, as protected texts of the test's own, while it lives.
class FixedAddresses final : public corvella::ProtectedAddresses
{
public:
    FixedAddresses(std::string homepage, std::string homepageLink)
        : m_homepage(std::move(homepage)), m_homepageLink(std::move(homepageLink))
    {
    }
    void set(std::string homepage, std::string homepageLink)
    {
        m_homepage = std::move(homepage);
        m_homepageLink = std::move(homepageLink);
    }
    std::string homepage() const override { return m_homepage; }
    std::string homepageLink() const override { return m_homepageLink; }

private:
    std::string m_homepage;
    std::string m_homepageLink;
    // Declared last, so it is built only after both strings hold their values and is destroyed
    // before them.
    Override m_override{*this};
};
