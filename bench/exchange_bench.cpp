// Bringing addresses in and out as vellumo-cli import and export do, over
// generated address databases: 100,000 and 1,000,000 comma-delimited lines
// imported into a new database (its 26 tags rebuilt at the end), 1,000,000
// records exported to a comma-delimited file, and 10,000 vCards imported.
// The files imported are the export's own, written once beforehand.
// Counters: records, and the process's peak resident memory (run one size
// alone for a clean figure: --benchmark_filter=ImportCsv/1000000).
//
//   exchange_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "address_generator.h"
#include "commands.h"
#include "core/address_database.h"
#include "core/field_lengths.h"

namespace {

// The columns of the export's comma-delimited lines; DATE (17) is not a
// character field and takes no part in a delimited import.
constexpr const char* kExportColumns =
    "PREFIX=1,FNAME=2,MIDDLE=3,LNAME=4,TITLE=5,ORG=6,STREET=7,STREET2=8,CITY=9,STATE=10,ZIP=11,COUNTRY=12,"
    "PHONE=13,PHONE2=14,EMAIL=15,FAX=16,USER1=18,USER2=19,CODES=20";

std::string WorkDirectory() {
  static const std::string dir = [] {
    const auto path = std::filesystem::temp_directory_path() / ("exchange_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return dir;
}

[[noreturn]] void Abort(const std::string& what) {
  std::fprintf(stderr, "exchange_bench: %s\n", what.c_str());
  std::exit(1);
}

// A generated database showing `records` records (every 50th of the
// generated ones is deleted); made once per size.
const std::string& Database(uint32_t records) {
  static std::map<uint32_t, std::string> made;
  auto [it, inserted] = made.try_emplace(records);
  if (inserted) {
    it->second = WorkDirectory() + "/GEN" + std::to_string(records) + ".DBF";
    if (!bench::GenerateAddressTable(it->second, records + records / 49 + 1, 42).ok()) Abort("cannot make " + it->second);
  }
  return it->second;
}

int Run(int (*command)(const cli::Words&, std::ostream&, std::ostream&), const cli::Words& args, std::string* error) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = command(args, out, err);
  *error = err.str();
  return code;
}

// The export of `records` records into a file of this extension; made once.
const std::string& ExportedFile(uint32_t records, const std::string& extension) {
  static std::map<std::string, std::string> made;
  const std::string name = "OUT" + std::to_string(records) + "." + extension;
  auto [it, inserted] = made.try_emplace(name);
  if (inserted) {
    it->second = WorkDirectory() + "/" + name;
    std::string error;
    if (Run(cli::ExportCommand, {Database(records), it->second}, &error) != 0) Abort(error);
  }
  return it->second;
}

// A new, empty address database with its 26 tags.
std::string NewDatabase() {
  static int made = 0;
  const std::string path = WorkDirectory() + "/DEST" + std::to_string(++made) + ".DBF";
  if (!vellumo::CreateAddressDatabase(QString::fromStdString(path), vellumo::FieldLengths::Defaults())) {
    Abort("cannot create " + path);
  }
  return path;
}

void CountPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
  state.counters["records"] = static_cast<double>(state.range(0));
}

void Import(benchmark::State& state, const std::string& file, const cli::Words& options) {
  for (auto _ : state) {
    state.PauseTiming();
    cli::Words args = {NewDatabase(), file};
    args.insert(args.end(), options.begin(), options.end());
    state.ResumeTiming();
    std::string error;
    if (Run(cli::ImportCommand, args, &error) != 0) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  CountPeakMemory(state);
}

void BM_ImportCsv(benchmark::State& state) {
  const std::string& csv = ExportedFile(static_cast<uint32_t>(state.range(0)), "csv");
  Import(state, csv, {"--no-header", "--map", kExportColumns});
}

void BM_ImportVCards(benchmark::State& state) {
  Import(state, ExportedFile(static_cast<uint32_t>(state.range(0)), "vcf"), {});
}

void BM_ExportCsv(benchmark::State& state) {
  const std::string& database = Database(static_cast<uint32_t>(state.range(0)));
  const std::string target = WorkDirectory() + "/EXPORT.csv";
  for (auto _ : state) {
    std::string error;
    if (Run(cli::ExportCommand, {database, target, "--force"}, &error) != 0) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  CountPeakMemory(state);
}

}  // namespace

BENCHMARK(BM_ImportCsv)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportVCards)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(WorkDirectory());
  return 0;
}
