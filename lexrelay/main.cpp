/*
 * Shows the lexrelay report and exits with the status that showReport returns.
 */
#include "console/show_report.hpp"
#include "lexrelay/report.hpp"

int main() { return console::showReport("lexrelay", lexrelay::writeReport); }
