/* The least a program can do to give the same output as lexfirst or lexrelay: write the whole
 * report with one write and read one byte. It is the floor of the start-up benchmark. */

#include <unistd.h>

#include "reference_report.h"

static const char report[] = REFERENCE_REPORT;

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
