// Throughput of each program's passes on program-like text, in bytes of input per second: the
// same tokenize that each program's report runs over its fixed text.
// The report lines go to std::cout as the programs leave it, synchronised with C's stdio, so each
// insertion is an fwrite to C's stdout: run it with standard output sent to /dev/null, as
// bench/throughput-ratios does, and read the results from --benchmark_out.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "lexfirst/dispatcher.hpp"
#include "lexfirst/report.hpp"
#include "lexrelay/chain.hpp"
#include "lexrelay/report.hpp"
#include "text_slices.hpp"

namespace {

void lexfirstTokenize(benchmark::State& state) {
  bench::TextSlices texts(static_cast<std::size_t>(state.range(0)));
  const lexfirst::Dispatcher dispatcher;
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(lexfirst::tokenize(dispatcher, texts.next()));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void lexrelayTokenize(benchmark::State& state) {
  bench::TextSlices texts(static_cast<std::size_t>(state.range(0)));
  const auto head = lexrelay::buildChain();
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(lexrelay::tokenize(*head, texts.next()));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

constexpr std::int64_t kibibyte = 1024;

}  // namespace

// 1 KiB, 64 KiB and 1 MiB of text.
BENCHMARK(lexfirstTokenize)->Arg(kibibyte)->Arg(64 * kibibyte)->Arg(1024 * kibibyte);
BENCHMARK(lexrelayTokenize)->Arg(kibibyte)->Arg(64 * kibibyte)->Arg(1024 * kibibyte);

BENCHMARK_MAIN();
