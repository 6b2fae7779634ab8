// A new file written from the start through a large buffer, so that a
// copy of many short lines costs few writes. Every write error is
// returned; nothing is lost silently.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "xbase/env.h"
#include "xbase/status.h"

namespace vellumo {

class BufferedOutput {
 public:
  static constexpr size_t kBufferSize = size_t{1} << 20;

  // Creates `path` (replacing a file there) through `env`.
  static xbase::Status Create(xbase::Env* env, const std::string& path, std::unique_ptr<BufferedOutput>* output);

  // The text goes to the buffer; a full buffer is written out.
  xbase::Status Append(std::string_view text);
  // Writes what is buffered and hands the file to stable storage.
  xbase::Status Finish();

 private:
  explicit BufferedOutput(std::unique_ptr<xbase::File> file);
  xbase::Status Flush();

  std::unique_ptr<xbase::File> file_;
  std::string buffer_;
  uint64_t written_ = 0;
};

}  // namespace vellumo
