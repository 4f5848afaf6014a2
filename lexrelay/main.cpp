#include "console/run.hpp"
#include "lexrelay/report.hpp"

int main() { return console::run("lexrelay", lexrelay::writeReport); }
