#include "console/run.hpp"
#include "lexfirst/report.hpp"

int main() { return console::run("lexfirst", lexfirst::writeReport); }
