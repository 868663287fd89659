#pragma once

#include <future>
#include <string>
#include <thread>

namespace Lumo
{

/// A real HTTP server on 127.0.0.1 that takes one request, and answers when and how the test says.
class LoopbackServer
{
public:
    LoopbackServer();
    /// Hangs up, if it has not answered.
    ~LoopbackServer();

    std::string Address() const;

    /// Only the first answer counts. It may be given before the request has come.
    void Answer(const std::string& body, int status = 200, const std::string& headerLines = {});
    void AnswerRaw(std::string bytes);

private:
    void Serve(std::future<std::string> answer) const;

    int m_Socket;
    int m_Port = 0;
    std::promise<std::string> m_Answer;
    bool m_Answered = false;
    std::thread m_Thread;
};

} // namespace Lumo
