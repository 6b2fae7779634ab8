// Buffered writing of a new file.
#include "exchange/buffered_output.h"

namespace vellumo {

xbase::Status BufferedOutput::Create(xbase::Env* env, const std::string& path,
                                     std::unique_ptr<BufferedOutput>* output) {
  std::unique_ptr<xbase::File> file;
  XBASE_RETURN_IF_ERROR(env->CreateFile(path, xbase::LockMode::kExclusive, &file));
  output->reset(new BufferedOutput(std::move(file)));
  return xbase::Status::OK();
}

BufferedOutput::BufferedOutput(std::unique_ptr<xbase::File> file) : file_(std::move(file)) {
  buffer_.reserve(kBufferSize);
}

xbase::Status BufferedOutput::Append(std::string_view text) {
  if (buffer_.size() + text.size() > kBufferSize) XBASE_RETURN_IF_ERROR(Flush());
  if (text.size() > kBufferSize) {
    XBASE_RETURN_IF_ERROR(file_->WriteAt(written_, text));
    written_ += text.size();
    return xbase::Status::OK();
  }
  buffer_.append(text);
  return xbase::Status::OK();
}

xbase::Status BufferedOutput::Flush() {
  if (buffer_.empty()) return xbase::Status::OK();
  XBASE_RETURN_IF_ERROR(file_->WriteAt(written_, buffer_));
  written_ += buffer_.size();
  buffer_.clear();
  return xbase::Status::OK();
}

xbase::Status BufferedOutput::Finish() {
  XBASE_RETURN_IF_ERROR(Flush());
  return file_->Sync();
}

}  // namespace vellumo
