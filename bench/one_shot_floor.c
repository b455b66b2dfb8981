/* The floor of a one-shot run: the work QN_Command does for '-c -i 127.0.0.1 -p PORT -o "<message>"
   -e -n', done by a plain C program linked static as QN_Command is. One UDP socket; "/info" sent and
   its answer awaited (105 ms at most), twice, then the message "/ch/01/mix/fader ,f 0.5"; each send
   followed by its 5 ms pause, counted from the send. Usage: one_shot_floor PORT */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

static const long kPauseNs = 5000000;

static void pause_from(struct timespec start) {
    start.tv_nsec += kPauseNs;
    if (start.tv_nsec >= 1000000000) {
        start.tv_nsec -= 1000000000;
        ++start.tv_sec;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &start, NULL) != 0) {}
}

static void send_and_pause(int s, const struct sockaddr_in* to, const char* bytes, size_t n, int answer) {
    char reply[65536];
    struct timespec sent;
    clock_gettime(CLOCK_MONOTONIC, &sent);
    sendto(s, bytes, n, 0, (const struct sockaddr*)to, sizeof *to);
    if (answer) {
        struct pollfd p = {s, POLLIN, 0};
        if (poll(&p, 1, 105) == 1) recv(s, reply, sizeof reply, MSG_DONTWAIT);
    }
    pause_from(sent);
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    static const char info[] = "/info\0\0\0,\0\0\0";
    static const char fader[] = "/ch/01/mix/fader\0\0\0\0,f\0\0\x3f\0\0\0";
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in to = {0};
    to.sin_family = AF_INET;
    to.sin_port = htons((unsigned short)atoi(argv[1]));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    send_and_pause(s, &to, info, sizeof info - 1, 1);
    send_and_pause(s, &to, info, sizeof info - 1, 1);
    send_and_pause(s, &to, fader, sizeof fader - 1, 0);
    close(s);
    return 0;
}
