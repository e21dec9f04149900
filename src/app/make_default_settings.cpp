// Build tool: writes the default settings file (GB2312) that is installed
// beside the program, so that a fresh install starts in the default colours.
#include <cstdio>
#include <fstream>

#include "app/interface_colours.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_default_settings OUTPUT\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << corvane::app::default_settings_file();
  return out.good() ? 0 : 1;
}
