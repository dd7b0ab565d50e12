/*
 * Runs a LoopbackPublisher as a program of its own until it is interrupted or terminated. It
 * prints the server's address on standard output and then sleeps in sigwait.
 */
#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "publisher/loopback_publisher.h"

int main(int argc, char** argv) {
  CLI::App options("A publisher on this machine's loopback, for ./play --publisher URL.",
                   "rimshot-publisher");
  int port = 0;
  options.add_option("--port", port, "The port to listen on (default: any free one)")
      ->check(CLI::Range(0, 65535));
  CLI11_PARSE(options, argc, argv);

  // Blocked before the server's threads start, so that only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    const rimshot::LoopbackPublisher publisher(port);
    // The flush matters: a program reading this through a pipe needs the address while the server
    // is still running.
    std::cout << publisher.Url() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Returning normally destroys the publisher, which stops its threads.
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "rimshot-publisher: " << error.what() << '\n';
    return 1;
  }
}
