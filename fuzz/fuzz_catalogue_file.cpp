#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "catalogue/catalogue_file.h"

namespace {

// The folder of this process's own into which each input is written; libFuzzer
// ends a run with exit(), so the folder goes with the process.
class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("redox-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::filesystem::path file(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path scratchFile(const char* name) {
  static const ScratchFolder folder;
  return folder.file(name);
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

// Any bytes as the catalogue: reading never fails, and saving what was read
// and reading it again gives the same lines and the same catalogue.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path input = scratchFile("Redox-F.txt");
  std::ofstream(input, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const redox::CatalogueLoad load = redox::loadCatalogue(input);
  if (load.catalogue.count() > redox::FormulaCatalogue::capacity) std::abort();

  const std::filesystem::path copy = scratchFile("Kopie.txt");
  if (redox::saveCatalogue(load.lines, copy).status != redox::CatalogueSaveStatus::Saved) {
    std::abort();
  }
  const redox::CatalogueLoad again = redox::loadCatalogue(copy);
  if (again.lines != load.lines || again.catalogue.count() != load.catalogue.count()) std::abort();
  if (readBytes(copy).size() < load.lines.size() * 2) std::abort();
  return 0;
}
