/*
 * Runs a program with its input and output joined to one socket, over which a test exchanges lines
 * with it. The exit status is collected once and remembered, and that memory also decides whether
 * the child may still be signalled.
 */
#include "support/child_process.h"

#include <cerrno>
#include <csignal>
#include <system_error>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/folders.h"

namespace Jorvane {

// A socket and not a pipe, since writing to a dead child must not raise SIGPIPE.
ChildProcess::ChildProcess(std::vector<std::string> command) {
  int ends[2];
  // Close-on-exec keeps both ends out of the child, except for the duplicates made below.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy left open, reading would never see the end of the output.
  close(ends[1]);
  socket_ = ends[0];
  if (error != 0) {
    close(socket_);
    throw std::system_error(error, std::generic_category(), command[0]);
  }
}

ChildProcess::~ChildProcess() {
  // Killing comes first, since Finish would wait forever for a child that ignores the end of its
  // input.
  Signal(SIGKILL);
  Finish();
  close(socket_);
}

void ChildProcess::WriteLine(std::string_view line) {
  const std::string bytes = std::string(line) + '\n';
  send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
  // One read may bring several lines or part of one; the rest waits in `unread_`. A last line
  // without a newline is not returned.
  while (unread_.find('\n') == std::string::npos) {
    char buffer[1 << 16];
    const ssize_t count = read(socket_, buffer, sizeof buffer);
    if (count <= 0) return std::nullopt;
    unread_.append(buffer, count);
  }
  std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

void ChildProcess::Signal(int signal) const {
  // Once the child has been waited for, its id may belong to another process.
  if (!status_) kill(id_, signal);
}

int ChildProcess::Finish() {
  if (!status_) {
    shutdown(socket_, SHUT_WR);
    int status = 0;
    waitpid(id_, &status, 0);
    // A child killed by signal 9 gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *status_;
}

std::string BuiltProgram(std::string_view name) {
  return desktop::PackageFolder().parent_path() / name;
}

}  // namespace Jorvane
