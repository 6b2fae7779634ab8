// A process that imports a delimited file into an address database and
// says on stdout how far it has got, for the test that kills it part-way:
//   import_kill_helper DATABASE FILE [STOP]
// "committed N" follows every commit. With STOP, after record STOP it says
// "posted N" and waits for a line on stdin before going on.
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "exchange/ascii_import.h"
#include "exchange/import_run.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: import_kill_helper DATABASE FILE [STOP]\n");
    return 2;
  }
  const long stop = argc > 3 ? std::stol(argv[3]) : 0;
  QString error;
  std::unique_ptr<vellumo::ImportDestination> dest;
  std::unique_ptr<vellumo::AsciiImportFile> file;
  if (!vellumo::ImportDestination::Open(QString::fromLocal8Bit(argv[1]), &dest, &error) ||
      !vellumo::AsciiImportFile::Choose(QString::fromLocal8Bit(argv[2]), {}, {}, false, &file, &error)) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  const QStringList labels = dest->AsciiPairingLabels();
  for (size_t i = 0; i < file->fields().size() && i < static_cast<size_t>(labels.size()); ++i) {
    file->Pair(static_cast<int>(i), labels[static_cast<qsizetype>(i)]);
  }
  std::unique_ptr<vellumo::RecordSource> source = file->OpenSource(&error);
  if (!source) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  vellumo::ImportRun run(*dest, *source, vellumo::ImportKind::kAscii);
  long posted = 0;
  bool importing = false;  // the count of lines asks too, before the records
  run.status = [&](const QString& text) { importing = text == "Importing records"; };
  run.committed = [](int n) {
    std::printf("committed %d\n", n);
    std::fflush(stdout);
  };
  run.keep_going = [&](int) {
    if (importing && ++posted == stop) {
      std::printf("posted %ld\n", posted);
      std::fflush(stdout);
      std::string line;
      std::getline(std::cin, line);
    }
    return true;
  };
  const vellumo::ImportTally tally = run.Run();
  std::printf("done %d\n", tally.imported);
  return dest->Close().ok() ? 0 : 1;
}
