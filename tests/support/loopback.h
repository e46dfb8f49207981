#pragma once

#include <thread>

#include <httplib.h>

namespace Jorvane {

// Runs a server on a free port of the loopback interface.
class Listening {
 public:
  explicit Listening(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")),
        server_(server),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Listening() { server_.stop(); }

  const int port;

 private:
  httplib::Server& server_;
  std::jthread thread_;
};

}  // namespace Jorvane
