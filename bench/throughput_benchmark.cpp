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

constexpr std::int64_t oneKiB = 1024;

}  // namespace

BENCHMARK(lexfirstTokenize)->Arg(oneKiB)->Arg(64 * oneKiB)->Arg(1024 * oneKiB);
BENCHMARK(lexrelayTokenize)->Arg(oneKiB)->Arg(64 * oneKiB)->Arg(1024 * oneKiB);

BENCHMARK_MAIN();
