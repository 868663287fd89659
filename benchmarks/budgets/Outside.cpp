/*
 * Takes the game through its loading, the map and the shop once for each case, against a loopback
 * server that misbehaves or a document of great size. ReportOutside first measures the peak memory
 * with the shipped documents and no service, and that figure plus an allowance becomes the memory
 * budget of every case. Measure then sets up the server or the document, starts the game on it and
 * reports the worst frame and the peak. Each run has its own process, so one peak does not hide
 * another.
 */
#include "Outside.h"

#include "Meters.h"
#include "Plays.h"
#include "driver/Driver.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScenePainter.h"
#include "engine/resources/Json.h"
#include "shell/TempFolder.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace Lumo::Budgets
{
namespace
{

/// What a frame may cost, at most, and the memory that a document may add to what the shipped ones need.
constexpr double WORST_FRAME = 50;
constexpr double EXTRA_MEMORY = 50;
// The longest that one wait of the server lasts before it looks at m_Stopping again, which keeps
// the join in its destructor short.
constexpr int POLL_MILLISECONDS = 50;
// One byte at this pace is five a second, so the promised 1,000,000 bytes would take over two
// days.
constexpr int DRIP_MILLISECONDS = 200;

enum class Answer
{
    // Starts no server at all: Measure leaves its optional empty.
    None,
    Drip,
    Hang,
    Endless,
    RedirectLoop,
};

/// A server on 127.0.0.1 that answers every request as badly as it is told to, one after another, until it is gone.
class BadServer
{
public:
    // Binds to port 0, so the system picks a free port, and getsockname reads back which. The
    // thread starts last, because Serve may call Address, which needs m_Port.
    explicit BadServer(Answer answer) : m_Answer(answer), m_Socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_Socket, generic, size) != 0 || listen(m_Socket, 4) != 0 ||
            getsockname(m_Socket, generic, &size) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot listen on the loopback address");
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    BadServer(const BadServer&) = delete;
    BadServer& operator=(const BadServer&) = delete;
    ~BadServer()
    {
        // The flag ends the thread's loops, and the socket is closed only after the join, so that
        // the thread never polls a closed descriptor.
        m_Stopping = true;
        m_Thread.join();
        close(m_Socket);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}/config", m_Port); }

private:
    // False when the time runs out, so that callers can look at m_Stopping and try again. An error
    // or a hang-up also counts as ready: the read or send that follows then fails and ends the
    // answer.
    bool Ready(int descriptor, short events) const
    {
        pollfd waiting{.fd = descriptor, .events = events};
        return poll(&waiting, 1, POLL_MILLISECONDS) > 0;
    }

    // Takes one client at a time. While one is being dripped to or left hanging, others wait in
    // the socket's queue.
    void Serve()
    {
        while (!m_Stopping)
            if (Ready(m_Socket, POLLIN))
                if (const int client = accept(m_Socket, nullptr, nullptr); client >= 0)
                {
                    AnswerBadly(client);
                    close(client);
                }
    }

    // Sends all the bytes, in as many parts as the socket takes. False means that the client has
    // gone or the server is stopping, which is what ends the endless loops in AnswerBadly.
    bool Send(int client, std::string_view bytes) const
    {
        while (!bytes.empty() && !m_Stopping)
        {
            if (!Ready(client, POLLOUT))
                continue;
            // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
            // SIGPIPE and end the whole process.
            const ssize_t sent = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(std::size_t(sent));
        }
        return !m_Stopping;
    }

    void AnswerBadly(int client) const
    {
        std::string request;
        // Reads up to the blank line that ends the request's headers, one byte at a time so as to
        // take nothing beyond it.
        for (char c = 0; !request.ends_with("\r\n\r\n") && !m_Stopping;)
            if (Ready(client, POLLIN))
            {
                if (read(client, &c, 1) != 1)
                    return;
                request += c;
            }
        switch (m_Answer)
        {
        case Answer::Drip:
            // Spaces after an open brace are still a valid beginning of JSON, so what has arrived
            // gives the reader no reason to refuse it.
            if (Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n{"))
                while (Send(client, " "))
                    std::this_thread::sleep_for(std::chrono::milliseconds(DRIP_MILLISECONDS));
            break;
        case Answer::Endless: {
            const std::string chunk(64 * 1024, ' ');
            // The length is 10 times 1024 cubed. Chunks go out as fast as the client takes them.
            if (Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 10737418240\r\n\r\n{"))
                while (Send(client, chunk))
                    ;
            break;
        }
        case Answer::RedirectLoop:
            // A complete answer with an empty body that names the address just asked for, so a
            // client that follows it comes back to the same answer.
            Send(client, fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", Address()));
            break;
        case Answer::Hang:
        case Answer::None:
            // Holds the connection open in silence, since closing it would itself tell the client
            // something.
            while (!m_Stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MILLISECONDS));
            break;
        }
    }

    Answer m_Answer;
    int m_Socket;
    int m_Port = 0;
    // Atomic because the destructor sets it on one thread while the server's thread reads it.
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

/// Each a document that holds about the most that its limits allow, saved under its shipped name.
void WriteEvents(const TempFolder& data)
{
    // One string of 10,000 numbers, about 49 KB. The 15 steps each carry it, which gives 150,000
    // times in some 730 KB.
    std::string times = "1";
    for (int time = 2; time <= 10'000; ++time)
        times += fmt::format(",{}", time);
    Json rewards = Json::NewArray();
    for (int reward = 0; reward < 50; ++reward)
        rewards.Add(Json().Set("name", "coin").Set("number", 1));
    Json steps = Json::NewArray();
    for (int step = 0; step < 15; ++step)
        steps.Add(Json().Set("action", "a").Set("time", times).Set("reward", rewards));
    const Json event = Json()
                           .Set("name", "level_rush")
                           .Set("state", 1)
                           .Set("level_start", "1")
                           .Set("priority", -1)
                           .Set("duration", 3600)
                           .Set("condition", steps);
    data.Write("Config/EventRemoteConfig.json", Json().Set("event_config", Json::NewArray().Add(event)).Dump());
}

void WriteShopTitle(const TempFolder& data)
{
    // A letter and 400,000 combining accents of two bytes each: 800,001 bytes that Unicode treats
    // as a single character on the screen.
    std::string title = "e";
    for (int accent = 0; accent < 400'000; ++accent)
        title += "\u0301";
    const Json deal = Json().Set("ordinal_number", 1).Set("title", title).Set("product_id", "coins_handful");
    data.Write("Config/IAPShopConfig.json", Json().Set("iap_config", Json::NewArray().Add(deal)).Dump());
}

// One row of the table in ReportOutside. Fields left out keep their defaults: no server, and no
// document written.
struct Case
{
    const char* what = "";
    Answer answer = Answer::None;
    void (*write)(const TempFolder&) = nullptr;
};

/// Through the loading, on to the map and into the shop, in a process of its own.
void Measure(const Case& given, double shippedMemory)
{
    RunInChildProcess([&] {
        // Made inside the child, because a fork copies only the calling thread and a server
        // started earlier would have none to serve with. Declared before the driver, it also
        // outlives the game that talks to it.
        const std::optional<BadServer> server =
            given.answer == Answer::None ? std::nullopt : std::make_optional<BadServer>(given.answer);
        const TempFolder profile;
        const TempFolder data;
        if (server)
            data.Write("services.json", Json().Set("remote_config", Json().Set("address", server->Address())).Dump());
        if (given.write)
            given.write(data);
        Driver driver({.profile = profile.Path(), .data = data.Path()});
        DrawList list;
        // Painting at the end of each frame is part of the time taken. The clock is this thread's
        // own, so the bad server's work does not count. It subscribes before OpenMap, so frames on
        // the way to the map count too.
        const FrameTimer timer(ThreadTime, [&] { ScenePainter::Paint(list); });
        OpenMap(driver);
        driver.Press("Buy Coins");
        driver.Wait(3);
        fmt::print("{}\n", given.what);
        Report("own work, worst frame", Percentile(timer.frames, 100), "ms", WORST_FRAME);
        Report("peak memory", PeakMemory(), "MB", shippedMemory + EXTRA_MEMORY);
    });
}

} // namespace

void ReportOutside()
{
    const auto shipped = [] {
        struct Figures
        {
            double peak;
        };
        // The plus turns the lambda into a plain function pointer, which Apart needs to deduce its
        // type of figures.
        return Apart(+[] {
                   const TempFolder profile;
                   Driver driver({.profile = profile.Path()});
                   OpenMap(driver);
                   driver.Press("Buy Coins");
                   driver.Wait(3);
                   return Figures{PeakMemory()};
               })
            .peak;
    }();
    const Case cases[] = {
        {"The shipped documents, and no service"},
        {"A service that drips its answer", Answer::Drip},
        {"A service that never answers", Answer::Hang},
        {"A service that sends 10 GB", Answer::Endless},
        {"A service that redirects to itself", Answer::RedirectLoop},
        {"An event of 150,000 steps of 50 rewards", Answer::None, WriteEvents},
        {"A deal whose title is 400,000 accents", Answer::None, WriteShopTitle},
    };
    for (const Case& given : cases)
        Measure(given, shipped);
}

} // namespace Lumo::Budgets
