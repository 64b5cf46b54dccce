#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

// One fake PVP opponent of the text resource "Data/FakeData".
struct DataFake {
    std::string Name;
    int64_t Score = 0;
    int Country = 0;  // index in the country list
    int Avatar = 0;
    std::string Email;

    ENGINE_RECORD(Name, Score, Country, Avatar, Email);
};
