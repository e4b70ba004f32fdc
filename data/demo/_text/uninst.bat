@echo off
rem Removes the editor through its setup utility.
"%~dp0qxsetup.exe" -uninst
