/*
 * Listens on a loopback port and serves one connection on a thread of its own. Serve reads the
 * request, then waits on a future that the test fulfils through Answer or AnswerRaw, so the test
 * decides how long the client waits.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace Lumo
{

LoopbackServer::LoopbackServer() : m_Socket(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is left at 0, so the system picks a free one, and getsockname reads it back into
    // the address.
    if (bind(m_Socket, generic, size) != 0 || listen(m_Socket, 1) != 0 || getsockname(m_Socket, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen on the loopback address");
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread(&LoopbackServer::Serve, this, m_Answer.get_future());
}

LoopbackServer::~LoopbackServer()
{
    // Frees a thread that waits for an answer, and the shutdown wakes one still waiting in accept.
    // Without both, the join could hang.
    AnswerRaw("");
    shutdown(m_Socket, SHUT_RDWR);
    m_Thread.join();
    close(m_Socket);
}

std::string LoopbackServer::Address() const
{
    return fmt::format("http://127.0.0.1:{}/config", m_Port);
}

void LoopbackServer::Answer(const std::string& body, int status, const std::string& headerLines)
{
    AnswerRaw(
        fmt::format("HTTP/1.1 {} Whatever\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headerLines, body));
}

void LoopbackServer::AnswerRaw(std::string bytes)
{
    // A promise throws if it is set twice, so later answers are dropped here.
    if (!std::exchange(m_Answered, true))
        m_Answer.set_value(std::move(bytes));
}

void LoopbackServer::Serve(std::future<std::string> answer) const
{
    const int client = accept(m_Socket, nullptr, nullptr);
    if (client < 0)
        return;
    std::string request;
    // Stops at the blank line that ends the headers; a body is left unread.
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(client, &c, 1) == 1;)
        request += c;
    const std::string bytes = answer.get();
    // If the client has hung up, this gives an error instead of a signal that would end the
    // process.
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(client);
}

} // namespace Lumo
