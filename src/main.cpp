// Program entry; the shell's start-up sequence lands here.
int main()
{
    return 0;
}
