// Shared steps of the benchmarks that print into PDF files: a work folder
// of the run under the system's temporary folder, a generated address
// database to print from, and the main that runs Google Benchmark in an
// offscreen GUI application (drawing needs fonts), with the memory kept
// between pages as vellumo-cli keeps it, and removes the work folder
// afterwards.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "address_generator.h"
#include "core/address_database.h"
#include "pdf_job.h"
#include "xbase/table.h"

namespace bench {

// "<temp>/<name>_<pid>", made when missing.
inline std::string MakeWorkDirectory(const std::string& name) {
  const auto path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(path);
  return path.string();
}

// A generated address database at `path` showing at least `shown` records
// (the generator marks every 50th deleted), with the address tags. Ends
// the process when it cannot be made.
inline void MakeAddressDatabase(const std::string& path, uint32_t shown) {
  const uint32_t records = shown + shown / 49 + 1;
  std::unique_ptr<xbase::Table> table;
  if (!GenerateAddressTable(path, records, 42).ok() || !xbase::Table::Open(path, {}, &table).ok() ||
      !vellumo::CreateAddressIndexTags(*table)) {
    std::fprintf(stderr, "cannot make %s\n", path.c_str());
    std::exit(1);
  }
}

inline int RunDrawingBenchmarks(int argc, char** argv, const std::string& work_directory) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  cli::KeepMemoryBetweenPages();
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(work_directory);
  return 0;
}

}  // namespace bench
