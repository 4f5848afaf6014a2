/*
 * Shows the lexfirst report and exits with the status that showReport returns.
 */
#include "console/show_report.hpp"
#include "lexfirst/report.hpp"

int main() { return console::showReport("lexfirst", lexfirst::writeReport); }
