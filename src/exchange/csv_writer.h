// Writing comma-delimited text.
#pragma once

#include <string>
#include <vector>

namespace vellumo {

// One line of the comma-delimited export: each field in double quotes,
// separated by commas, CR LF at the end. A double quote inside a value is
// doubled, so that the line reads back as it was written.
std::string DelimitedLine(const std::vector<std::string>& fields);

}  // namespace vellumo
