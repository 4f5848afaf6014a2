/* The least a program can do to give the same output as lexfirst or lexrelay: write the whole
 * report with one write and read one byte. Start-up benchmarks compare both programs with it.
 * Built once per program; REFERENCE_FOR_LEXRELAY selects lexrelay's report. */

#include <unistd.h>

#define REPORT_LINES                          \
  "\"str\" is handled by AlphaState.\n"       \
  "\".\" is handled by PunctState.\n"         \
  "\"push_back\" is handled by AlphaState.\n" \
  "\"(\" is handled by PunctState.\n"         \
  "\"'\" is handled by PunctState.\n"         \
  "\"a\" is handled by AlphaState.\n"         \
  "\"'\" is handled by PunctState.\n"         \
  "\")\" is handled by PunctState.\n"         \
  "\";\" is handled by PunctState.\n"         \
  "\"  \" is handled by WhiteSpaceState.\n"

#ifdef REFERENCE_FOR_LEXRELAY
static const char report[] = REPORT_LINES;
#else
static const char report[] =
    "Start checking the string: \"str.push_back('a');  \" \n\n" REPORT_LINES;
#endif

int main(void) {
  const ssize_t length = (ssize_t)(sizeof report - 1);
  if (write(STDOUT_FILENO, report, sizeof report - 1) != length) {
    return 1;
  }
  char key = 0;
  if (read(STDIN_FILENO, &key, 1) < 0) {
    return 1;
  }
  return 0;
}
