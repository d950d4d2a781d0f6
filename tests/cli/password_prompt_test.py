"""The password prompt on a real terminal: what is typed does not show and is taken, and a signal
while it waits gives the terminal its echo back, whatever the signal does next. Run as:
password_prompt_test.py KESTOVAR_CLI."""
import os
import pty
import select
import signal
import sys
import tempfile
import termios
import time

CLI = sys.argv[1]
TIMEOUT = 20


def echo_on(fd):
    return bool(termios.tcgetattr(fd)[3] & termios.ECHO)


def read_until(fd, text):
    seen = b''
    deadline = time.monotonic() + TIMEOUT
    while text not in seen:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise AssertionError(f'no {text!r} in {seen!r}')
        seen += os.read(fd, 4096)
    return seen


def drain(fd):
    seen = b''
    while select.select([fd], [], [], 0.2)[0]:
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
    return seen


def run(sig, folder):
    env = {k: v for k, v in os.environ.items() if k != 'KESTOVAR_PASSWORD'}
    pid, fd = pty.fork()
    if pid == 0:
        os.execve(CLI, [CLI, 'pull', '--demo', os.path.join(folder, 'out.tuner')], env)
    try:
        read_until(fd, b'Password: ')
        assert not echo_on(fd), 'the prompt echoes'
        if sig is None:
            os.write(fd, b'123456\n')
        else:
            os.kill(pid, sig)
        deadline = time.monotonic() + TIMEOUT
        tail = b''
        while True:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                break
            tail += drain(fd)
            if time.monotonic() > deadline:
                os.kill(pid, signal.SIGKILL)
                raise AssertionError('still running')
        tail += drain(fd)
        assert echo_on(fd), 'the echo stays off'
        return status, tail
    finally:
        os.close(fd)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for sig in (None, signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
            name = signal.Signals(sig).name if sig else 'typed'
            try:
                status, tail = run(sig, folder)
                if sig is None:
                    # The password typed goes to the processor; nothing of it shows.
                    assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0, (status, tail)
                    assert b'123456' not in tail, tail
                elif sig in (signal.SIGINT, signal.SIGTERM):
                    # Handled: the command stops and says so.
                    assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == 1, status
                    assert b'interrupted' in tail, tail
                else:
                    assert os.WIFSIGNALED(status) and os.WTERMSIG(status) == sig, status
                print(f'ok   {name}')
            except AssertionError as error:
                failures.append(f'{name}: {error}')
                print(f'FAIL {name}: {error}')
    sys.exit(1 if failures else 0)


main()
