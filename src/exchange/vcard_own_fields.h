// The address fields no standard vCard property holds, written and read as
// this program's own properties: "X-VELLUMO-" + the stored field name.
#pragma once

#include <array>
#include <string_view>

namespace vellumo {

inline constexpr std::string_view kOwnPropertyPrefix = "X-VELLUMO-";
inline constexpr std::array<const char*, 4> kOwnPropertyFields = {"DATE", "CODES", "USER1", "USER2"};

}  // namespace vellumo
