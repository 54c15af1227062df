#!/usr/bin/env bash
echo thing_run
