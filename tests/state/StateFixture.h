#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "support/TestServices.h"

/// The shipped tables and a new player's state, with no scene.
class StateFixture : public testing::Test {
protected:
    StateFixture() { DBManager::StartLoading(); }

    /// A cold start on what is stored now. It does not save first.
    void Restart() {
        m_Services.Restart();
        DBManager::StartLoading();
    }

    static void ChangeWorld(int world) {
        DBManager::SaveData();
        GameDataUtils.CurrentWorld = world;
        DBManager::SaveGeneralData();
        DBManager::ChangeWorldLoadData();
    }

    /// Every stored key, with its value as text.
    static std::map<std::string, std::string> Stored() {
        std::map<std::string, std::string> stored;
        for (const std::string& key : Preferences::Keys()) {
            const std::string number = Strings::Format("{0} {1}", Preferences::GetInt(key), Preferences::GetFloat(key));
            stored[key] = Preferences::GetString(key, number);
        }
        return stored;
    }

    static BigInteger Ten(int exponent) { return BigInteger::Pow(10, exponent); }

    TestServices m_Services;
};
