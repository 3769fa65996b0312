#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/state/Models.h"

/// The text of the save files: compact JSON with each record's keys in a fixed order.
namespace kerbside::SaveFormat {

/// The text is not JSON, has a key that the record lacks, or a value of the wrong kind or size.
struct Unreadable : std::runtime_error {
    using runtime_error::runtime_error;
};

std::string Write(const GameDataCommonModel& account);
std::string Write(const CityDataModel& city);

// Keys that the text lacks keep their defaults. These throw Unreadable.
GameDataCommonModel ReadAccount(std::string_view text);
CityDataModel ReadCity(std::string_view text);

}  // namespace kerbside::SaveFormat
