// Throughput of each program's chain driver on program-like text, in bytes of input per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "discarded_stdout.hpp"
#include "lexfirst/dispatcher.hpp"
#include "lexfirst/tokenize.hpp"
#include "lexrelay/chain.hpp"
#include "lexrelay/tokenize.hpp"
#include "program_text.hpp"

namespace {

void lexfirstTokenize(benchmark::State& state) {
  const std::string text = bench::programLikeText(static_cast<std::size_t>(state.range(0)));
  const lexfirst::Dispatcher dispatcher;
  const bench::DiscardedStdout discarded;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lexfirst::tokenize(dispatcher, text));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void lexrelayTokenize(benchmark::State& state) {
  const std::string text = bench::programLikeText(static_cast<std::size_t>(state.range(0)));
  const auto head = lexrelay::buildChain();
  const bench::DiscardedStdout discarded;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lexrelay::tokenize(*head, text));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Text sizes: 1 KiB, 64 KiB and 1 MiB.
constexpr std::int64_t smallestText = 1024;
constexpr std::int64_t largestText = std::int64_t{1024} * 1024;
constexpr int sizeStep = 64;

}  // namespace

BENCHMARK(lexfirstTokenize)->RangeMultiplier(sizeStep)->Range(smallestText, largestText);
BENCHMARK(lexrelayTokenize)->RangeMultiplier(sizeStep)->Range(smallestText, largestText);

BENCHMARK_MAIN();
