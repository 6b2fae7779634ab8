// Printing envelopes into PDF files as vellumo-cli envelopes does: the
// default design of a #10 envelope (return address, mailing address and
// Intelligent Mail barcode) for every record of a generated address
// database, one envelope a page, through the envelope run onto the PDF
// canvas. Google Benchmark reports the wall time ("Time") and the CPU time
// of the whole command; the counters give the envelopes, the PDF's bytes
// per envelope and the machine's core count, which the figure goes with
// (the run itself uses one thread). The target: 10,000 envelopes within 3 s.
//
//   envelope_bench [Google Benchmark flags]      (draws offscreen)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "commands.h"
#include "drawing_bench.h"
#include "table_access.h"

namespace {

std::string WorkDirectory() {
  static const std::string dir = [] {
    const std::string made = bench::MakeWorkDirectory("envelope_bench");
    std::filesystem::create_directories(made + "/home/sysdata");
    return made;
  }();
  return dir;
}

// A generated database showing at least `envelopes` records.
std::string Database(uint32_t envelopes) {
  const std::string path = WorkDirectory() + "/ADDR" + std::to_string(envelopes) + ".DBF";
  if (!std::filesystem::exists(path)) bench::MakeAddressDatabase(path, envelopes);
  return path;
}

void BM_DefaultDesignNumberTen(benchmark::State& state) {
  const std::string pdf = WorkDirectory() + "/envelopes.pdf";
  const cli::Words args = {Database(static_cast<uint32_t>(state.range(0))), "--size", "20", "--mailer-id", "123456",
                           "--pdf", pdf, "--home", WorkDirectory() + "/home"};
  std::ostringstream out, err;
  for (auto _ : state) {
    out.str("");
    if (cli::EnvelopesCommand(args, out, err) != cli::kExitOk) {
      state.SkipWithError(err.str().c_str());
      return;
    }
  }
  // The summary begins with the number of envelopes printed.
  const double envelopes = std::stod(out.str());
  state.counters["envelopes"] = envelopes;
  state.counters["bytes_per_envelope"] = static_cast<double>(std::filesystem::file_size(pdf)) / envelopes;
  state.counters["cores"] = std::thread::hardware_concurrency();
}

BENCHMARK(BM_DefaultDesignNumberTen)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunDrawingBenchmarks(argc, argv, WorkDirectory()); }
