// Runs the core tests, optionally under a given C locale (--c-locale=NAME), set the way
// QApplication sets it; the core's results must not depend on it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    constexpr const char* kFlag = "--c-locale=";
    if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0) {
      const char* name = argv[i] + std::strlen(kFlag);
      if (std::setlocale(LC_ALL, name) == nullptr) {
        std::fprintf(stderr, "The C locale %s is not installed (scripts/install-deps makes it)\n",
                     name);
        return 1;
      }
      if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::fprintf(stderr, "The C locale %s does not use the decimal comma\n", name);
        return 1;
      }
    }
  }
  return RUN_ALL_TESTS();
}
