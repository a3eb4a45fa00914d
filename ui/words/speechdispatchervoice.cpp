// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdispatchervoice.h"

#include "language.h"

#include <libspeechd.h>

#include <QVersionNumber>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace {

using Clock = std::chrono::steady_clock;

// How long the service may take over one answer. A running service answers in milliseconds,
// and the voice's slowest question, listing a module's voices, takes it well under a second;
// five seconds leave room for a machine that is busy starting a session, yet a stuck service
// is named while the child still looks at the switch.
constexpr std::chrono::seconds answerLimit{5};
// How soon the voice tries again by itself after no service answered: a stuck service that
// goes on, or one installed or started meanwhile, is heard within these seconds, and a try
// costs the thread a connection and at most one answer limit.
constexpr std::chrono::seconds retryAfter{10};

// The client library, loaded by the thread the first time it is needed. Linked into the
// program, it would sit among the libraries the loader searches for every symbol of every
// other at each start, for a service that most runs never use.
struct ClientLibrary
{
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    decltype(&spd_list_synthesis_voices) listVoices = nullptr;
    decltype(&free_spd_voices) freeVoices = nullptr;
    decltype(&spd_list_modules) listModules = nullptr;
    decltype(&free_spd_modules) freeModules = nullptr;
    decltype(&spd_set_output_module) setModule = nullptr;
    decltype(&spd_get_default_address) defaultAddress = nullptr;
    decltype(&SPDConnectionAddress__free) freeAddress = nullptr;
    bool loaded = false;

    // Whether the library is installed, with everything the voice uses of it.
    bool load()
    {
        if (loaded)
            return true;
        void *library = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL); // kept to the end
        if (!library)
            return false;
        const auto find = [library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                    dlsym(library, name));
            return function != nullptr;
        };
        loaded = find(close, "spd_close") && find(say, "spd_say") && find(cancel, "spd_cancel")
                && find(setLanguage, "spd_set_language")
                && find(listVoices, "spd_list_synthesis_voices")
                && find(freeVoices, "free_spd_voices") && find(listModules, "spd_list_modules")
                && find(freeModules, "free_spd_modules")
                && find(setModule, "spd_set_output_module")
                && find(defaultAddress, "spd_get_default_address")
                && find(freeAddress, "SPDConnectionAddress__free") && find(open, "spd_open2");
        return loaded;
    }
};

// The release of the espeak-ng library installed, which the service's espeak-ng module speaks
// with; none where it is missing. Its version needs no initialisation, which would open the
// sound output. Loaded only to ask, as it brings the sound libraries with it.
QVersionNumber installedEspeak()
{
    void *library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {};
    // As speak_lib.h declares it; the program does not build against the library.
    using Info = const char *(*)(const char **dataPath);
    QVersionNumber release;
    if (const auto info = reinterpret_cast<Info>(dlsym(library, "espeak_Info")))
        release = QVersionNumber::fromString(QString::fromUtf8(info(nullptr)));
    dlclose(library);
    return release;
}

// A write to a connection the service has closed fails with EPIPE and raises SIGPIPE, whose
// default ends the process. The client library writes with plain write(), so the thread that
// talks to the service keeps the signal blocked and takes what is pending after each exchange;
// the rest of the program keeps the default, so nothing else of it changes.
sigset_t brokenPipe()
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    return pipeSignal;
}

void blockBrokenPipeSignal()
{
    const sigset_t pipeSignal = brokenPipe();
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
}

void takeBrokenPipeSignals()
{
    const sigset_t pipeSignal = brokenPipe();
    const timespec now{};
    while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
    }
}

// Every wait on the socket, for room to write or for an answer, ends after the answer limit;
// the client library then takes the connection as broken.
void limitWaits(int socket)
{
    const timeval limit{answerLimit.count(), 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

enum class Service { Answers, NotRunning, Silent };

// Asks the service at a local socket to say goodbye, with the answer limit: the client library
// waits for an answer to the first thing it says with no limit at all.
Service ask(const char *path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path)
        return Service::NotRunning;
    std::strcpy(address.sun_path, path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return Service::NotRunning;
    limitWaits(socket);
    Service found = Service::NotRunning;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
        static constexpr char quit[] = "QUIT\r\n";
        char first = 0;
        found = ::send(socket, quit, sizeof quit - 1, MSG_NOSIGNAL) == sizeof quit - 1
                        && ::recv(socket, &first, 1, 0) == 1
                ? Service::Answers
                : Service::Silent;
    } else if (errno == EAGAIN) {
        found = Service::Silent; // it takes no new connection while it has many waiting
    }
    ::close(socket);
    return found;
}

// How the service at the client library's address stands: found by the desktop's rules, the
// same the library connects by. A service on a network address is not asked.
Service lookFor(const ClientLibrary &client)
{
    char *error = nullptr;
    SPDConnectionAddress *address = client.defaultAddress(&error);
    std::free(error);
    if (!address)
        return Service::NotRunning;
    const Service found = address->method == SPD_METHOD_UNIX_SOCKET
            ? ask(address->unix_socket_name)
            : Service::Answers;
    client.freeAddress(address);
    return found;
}

} // namespace

// What the thread is asked to do, in order. A text to say or a silence makes every text and
// silence asked before it pointless: those are dropped before they reach the service.
struct Command
{
    enum class Kind { Prepare, Say, Silence, Close } kind;
    QStringList texts;
    QString language;
    std::function<void(Voice::Readiness)> answer;
};

struct SpeechDispatcherVoice::Worker
{
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Command> commands;
    QObject *receiver = nullptr; // nobody to answer once the voice is gone
    bool started = false;

    // The thread's own, as the connection is.
    ClientLibrary client;
    SPDConnection *connection = nullptr;
    QString language;
    std::function<void(Voice::Readiness)> answer;
    std::optional<Voice::Readiness> told;     // what the window was told last
    QStringList unsaid;                       // the latest texts, until the service takes them
    std::optional<Clock::time_point> retryAt; // when to look for a service again by itself

    void post(Command command)
    {
        {
            const std::lock_guard lock(mutex);
            if (command.kind == Command::Kind::Say || command.kind == Command::Kind::Silence)
                std::erase_if(commands, [](const Command &waiting) {
                    return waiting.kind == Command::Kind::Say
                            || waiting.kind == Command::Kind::Silence;
                });
            commands.push_back(std::move(command));
        }
        wake.notify_one();
    }

    void tell(Voice::Readiness readiness)
    {
        if (told == readiness)
            return;
        told = readiness;
        const std::lock_guard lock(mutex);
        if (receiver)
            QMetaObject::invokeMethod(
                    receiver, [answer = answer, readiness] { answer(readiness); },
                    Qt::QueuedConnection);
    }

    // The next command; none when the time to look for a service again has come first.
    std::optional<Command> next()
    {
        std::unique_lock lock(mutex);
        const auto waiting = [this] { return !commands.empty(); };
        if (!retryAt)
            wake.wait(lock, waiting);
        else if (!wake.wait_until(lock, *retryAt, waiting))
            return std::nullopt;
        Command command = std::move(commands.front());
        commands.pop_front();
        return command;
    }

    // The thread's loop: it ends after Close, with the connection closed.
    static void run(std::shared_ptr<Worker> worker)
    {
        blockBrokenPipeSignal();
        for (;;) {
            const std::optional<Command> command = worker->next();
            if (command)
                worker->carryOut(*command);
            else
                worker->tryAgain();
            takeBrokenPipeSignals();
            if (command && command->kind == Command::Kind::Close)
                return;
        }
    }

    void carryOut(const Command &command)
    {
        switch (command.kind) {
        case Command::Kind::Prepare:
            language = command.language;
            answer = command.answer;
            connect();
            break;
        case Command::Kind::Say:
            unsaid = command.texts;
            sayUnsaid();
            break;
        case Command::Kind::Silence:
            unsaid.clear();
            if (connection)
                client.cancel(connection);
            if (broken())
                close(); // the next text connects again
            break;
        case Command::Kind::Close:
            close();
            break;
        }
    }

    void tryAgain()
    {
        if (connect())
            sayUnsaid();
    }

    // Says the latest texts, over a new connection where the old one broke: a service started
    // again, or started by the desktop's rules in place of one that went away, takes them.
    void sayUnsaid()
    {
        for (int attempt = 0; attempt < 2 && !unsaid.isEmpty(); ++attempt) {
            if (!connection && !connect())
                return;
            client.cancel(connection);
            for (const QString &text : std::as_const(unsaid))
                client.say(connection, SPD_TEXT, text.toUtf8().constData());
            if (!broken())
                unsaid.clear();
            else
                close();
        }
    }

    // Connects and tells the window how the service stands; where it may stand otherwise later,
    // looks again after a while.
    bool connect()
    {
        close();
        const Voice::Readiness readiness = open();
        const bool mayChange = readiness == Voice::Readiness::NotAnswering
                || (readiness == Voice::Readiness::NoService && client.loaded);
        retryAt = mayChange ? std::optional(Clock::now() + retryAfter) : std::nullopt;
        tell(readiness);
        return connection != nullptr;
    }

    Voice::Readiness open()
    {
        if (!client.load())
            return Voice::Readiness::NoService;
        if (lookFor(client) == Service::Silent)
            return Voice::Readiness::NotAnswering;
        char *error = nullptr;
        // Started by the desktop's rules when it does not run yet.
        connection = client.open("zorvik", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::free(error);
        if (!connection)
            return Voice::Readiness::NoService;
        limitWaits(connection->socket);
        if (hasVoiceFor(language)
            && client.setLanguage(connection, language.toUtf8().constData()) == 0)
            return Voice::Readiness::Ready;
        const bool answered = !broken();
        close();
        return answered ? Voice::Readiness::NoVoice : Voice::Readiness::NotAnswering;
    }

    // The client library drops the connection's stream when a write or an answer fails: the
    // service went away or kept silent past the limit, and the connection is of no more use.
    bool broken() const { return connection && !connection->stream; }

    // The espeak-ng module, whose voices say every voiced language's texts in it (the voices'
    // test holds them to it), for this connection alone, where its release says the language;
    // else any module's voice of the language itself ("de" for de) or of one of its countries
    // ("fr-FR" for fr), which takes the service seconds to list. A language that needs a
    // release of espeak-ng is not read by another module, of whose voices nothing is known.
    bool hasVoiceFor(const QString &language) const
    {
        const bool anyRelease = !Language::needsEspeakRelease(language);
        if (char **modules = client.listModules(connection)) {
            bool espeak = false;
            for (char **module = modules; *module; ++module)
                espeak = espeak || qstrcmp(*module, "espeak-ng") == 0;
            client.freeModules(modules);
            if (espeak)
                return (anyRelease || Language::espeakSays(language, installedEspeak()))
                        && client.setModule(connection, "espeak-ng") == 0;
        }
        if (!anyRelease)
            return false;
        SPDVoice **voices = client.listVoices(connection);
        if (!voices)
            return false;
        bool found = false;
        for (SPDVoice **voice = voices; *voice && !found; ++voice) {
            const QString offered = QString::fromUtf8((*voice)->language);
            found = offered.compare(language, Qt::CaseInsensitive) == 0
                    || offered.startsWith(language + u'-', Qt::CaseInsensitive);
        }
        client.freeVoices(voices);
        return found;
    }

    void close()
    {
        if (!connection)
            return;
        if (!broken())
            client.cancel(connection);
        client.close(connection);
        connection = nullptr;
    }
};

SpeechDispatcherVoice::SpeechDispatcherVoice() : worker_(std::make_shared<Worker>())
{
    worker_->receiver = &receiver_;
}

SpeechDispatcherVoice::~SpeechDispatcherVoice()
{
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->receiver = nullptr;
    }
    if (worker_->started)
        worker_->post({Command::Kind::Close, {}, {}, {}});
}

void SpeechDispatcherVoice::prepare(const QString &language,
                                    std::function<void(Readiness)> answer)
{
    if (!worker_->started) {
        worker_->started = true;
        std::thread(&Worker::run, worker_).detach();
    }
    worker_->post({Command::Kind::Prepare, {}, language, std::move(answer)});
}

void SpeechDispatcherVoice::say(const QStringList &texts)
{
    if (worker_->started)
        worker_->post({Command::Kind::Say, texts, {}, {}});
}

void SpeechDispatcherVoice::silence()
{
    if (worker_->started)
        worker_->post({Command::Kind::Silence, {}, {}, {}});
}
